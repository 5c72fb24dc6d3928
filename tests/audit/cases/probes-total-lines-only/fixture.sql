-- 表三, 表四, 表五 and 表七 hold their total lines alone, 3 visits each, 表十 none
insert into tbl3 (nLineID, sProjectID, nExpertNumber) values (2, '合计', 3);
insert into tbl4 (nLineID, sProjectID, nExpertNumber) values (2, '合计', 3);
insert into tbl5 (nLineID, sProjectID, nExpertNumber) values (2, '合计', 3);
insert into tbl10 (nLineID, sProjectID, nExpertNumber) values (2, '合计', 3);
