-- 表三's total line counts 3 experts, 表九 2; 表四's first line 2 against 2 passes; 表五 has none against 1
insert into tbl3 (nLineID, sProjectID, nExpertNumber) values (2, '合计', 3);
insert into tbl4 (nLineID, sProjectID, nExpertNumber) values (2, '合计', 2);
insert into tbl9 (nLineID, E1, E4, E6) values (1, 2, 2, 1);
