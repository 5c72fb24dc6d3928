update tbl2 set A3 = 500, A4 = 300, A5 = 200;
update tbl1 set E13 = 200;
