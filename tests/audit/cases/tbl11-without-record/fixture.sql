delete from tbl11;
update tbl1 set A2 = 10, A8 = 10;
