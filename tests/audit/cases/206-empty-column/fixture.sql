-- an empty column leaves the difference empty, which counts as 0
update tbl2 set A3 = 500, A4 = NULL, A5 = 0;
