-- living costs to 2013: 6010 over the ten days from 2012-03-01 to 03-10 is 601 a stay day
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dRBTraffic)
  values (3, '{year}-3', '交流项目', '普通项目', '2012-03-01', '2012-03-10', 20, 1, '安娜', '德国', 6010);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dRBTraffic)
  values (4, '{year}-4', '交流项目', '普通项目', '2012-03-01', '2012-03-10', 20, 1, '安娜', '德国', 6000);
