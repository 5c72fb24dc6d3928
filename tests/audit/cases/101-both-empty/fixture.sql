update tbl1 set A2 = NULL, A8 = NULL;
