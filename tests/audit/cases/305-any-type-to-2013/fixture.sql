-- 45000.01 a visit with an empty 专家零用费: to 2013 every type is held to it
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dIntViaticum, dRBTraffic, dCityTraffic, dOtherOutlay)
  values (3, '{year}-3', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 40, 1, '安娜', '德国', 15000, 18000, 3000, 9000.01);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dIntViaticum, dRBTraffic, dCityTraffic, dOtherOutlay)
  values (4, 'B{yy}-4', '交流项目', '特殊项目', '2014-03-01', '2014-04-30', 40, 1, '安娜', '德国', 15000, 18000, 3000, 9000.01);
