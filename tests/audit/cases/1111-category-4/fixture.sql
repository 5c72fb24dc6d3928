-- category 4 falls to 1111; categories 5 and 11 to 1104 and 1110
insert into tbl11 (nLineID, E3, E31, E4, E32, E10, E38) values (1, 0, 5, 10, 10, 3, 2);
