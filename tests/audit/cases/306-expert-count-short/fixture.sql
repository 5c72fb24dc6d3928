-- 12 expert visits on the total line against 11 in 表十
insert into tbl3 (nLineID, sProjectID, nExpertNumber) values (2, '合计', 12);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (3, '{year}-3', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 12, '安娜', '德国');
insert into tbl9 (nLineID, E1) values (1, 11);
