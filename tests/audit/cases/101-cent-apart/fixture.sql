update tbl1 set A2 = 1000.01, A8 = 1000;
