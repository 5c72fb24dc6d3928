-- living costs by type: 605 a day over 20 days, 20000 over 40 days; each line stands once
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dRBTraffic)
  values (3, '{year}-3', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 12100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dRBTraffic)
  values (4, '{year}-4', '交流项目', '重点项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 12100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dRBTraffic)
  values (5, 'B{yy}-5', '交流项目', '特殊项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 12100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dRBTraffic)
  values (6, '{year}-6', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 40, 1, '安娜', '德国', 20000);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dRBTraffic)
  values (7, '{year}-7', '交流项目', '重点项目', '2014-03-01', '2014-04-30', 40, 1, '安娜', '德国', 20000);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dRBTraffic)
  values (8, 'B{yy}-8', '交流项目', '特殊项目', '2014-03-01', '2014-04-30', 40, 1, '安娜', '德国', 20000);
