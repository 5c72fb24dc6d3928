insert into tbl11 (nLineID, E0, E28) values (1, 800, 800.01);
