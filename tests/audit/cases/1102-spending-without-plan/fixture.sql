-- category 2 spends without a plan; category 3 has a plan and spends nothing
insert into tbl11 (nLineID, E1, E29, E2, E30) values (1, NULL, 5, 100, NULL);
