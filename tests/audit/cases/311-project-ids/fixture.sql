-- project IDs of 2014 by type; an empty type is held to the plain year
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (3, 'B14-3', '交流项目', '特殊项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (4, 'B2014-4', '交流项目', '特殊项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (5, 'W2014-5', '交流项目', '文教项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (6, '2013-6', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (7, '2013-7', '交流项目', '', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (8, '2014-8', '交流项目', '', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国');
