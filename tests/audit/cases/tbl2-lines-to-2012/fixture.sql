-- to 2012 表二's expenditure lines 1 to 4 are E4-E7 and 206 balances A2 - A3 - A5; 111-114 are not evaluated
update tbl2 set E4 = 10, E5 = 7, E8 = 99, A2 = 500, A3 = 300, A4 = 99, A5 = 200;
update tbl1 set E11 = 5, E13 = 200;
insert into tbl3 (nLineID, sProjectID, dTotal) values (2, '合计', 10);
