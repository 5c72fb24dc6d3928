-- an empty begin date, 0 expert visits, an empty 专家国别
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (3, '{year}-3', '交流项目', '普通项目', '1900-01-01', '2014-04-30', 20, 1, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (4, '{year}-4', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 0, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (5, '{year}-5', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '');
