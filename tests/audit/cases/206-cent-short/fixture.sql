update tbl2 set A3 = 500, A4 = 300, A5 = 199.99;
update tbl1 set E13 = 199.99;
