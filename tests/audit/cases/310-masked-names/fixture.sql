-- project and expert names with "*": both masked, one masked, both masked on a 特殊项目
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (3, '{year}-3', '交流*项目', '普通项目', '2014-03-01', '2014-04-30', 20, 1, '安*', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (4, '{year}-4', '交流*项目', '普通项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (5, 'B{yy}-5', '交流*项目', '特殊项目', '2014-03-01', '2014-04-30', 20, 1, '安*', '德国');
