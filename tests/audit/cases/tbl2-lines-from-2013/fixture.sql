-- the same figures read with the lines of 2013 onward
update tbl2 set E4 = 10, E5 = 7, E8 = 99, A2 = 500, A3 = 300, A4 = 99, A5 = 200;
update tbl1 set E11 = 5, E13 = 200;
insert into tbl3 (nLineID, sProjectID, dTotal) values (2, '合计', 10);
