-- 0 visits, 0 expert-days and 0 names divide to nothing: no cap holds for those lines
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dIntViaticum, dRBTraffic)
  values (3, '{year}-3', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 0, '安娜', '德国', 99999, 99999);
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dExpertAlimony)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 0, 1, '伊万', '俄罗斯', 'RJZ{year}-3', 99999);
insert into tbl10 (nLineID, sProjectID) values (2, '合计');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (3, 'XK{year}-3', '配套项目', '千人计划项目', '2014-03-01', '2014-04-30', 10, 1, 0, '汉斯', '德国');
