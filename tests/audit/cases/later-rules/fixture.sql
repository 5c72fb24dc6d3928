-- a line of each table failing every rule the runs from 2014 add
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (3, 'X-3', '交流项目', '普通项目', '2014-03-01', '2014-03-10', 20, 1, '安娜', '德国');
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dIntViaticum, dExpertAlimony, dCityTraffic, dExpertPocketMoney, dExpertPay)
  values (3, '合作项目', '2014-03-01', '2014-03-10', 20, 1, '伊万', '俄罗斯', 'X-3', 15001, 12001, 3001, 6001, 1);
insert into tbl5 (nLineID, sProjectID) values (2, '合计');
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dIntViaticum, dExpertAlimony, dCityTraffic, dExpertPocketMoney, dExpertPay)
  values (3, '合作项目', '2014-03-01', '2014-03-10', 20, 1, '伊万', '俄罗斯', 'X-3', 15001, 12001, 3001, 6001, 1);
insert into tbl6 (nLineID, sProjectID) values (2, '合计');
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent)
  values (3, 'X-3', '推广项目', '2014-03-01', '2014-06-30', '成果推广');
insert into tbl10 (nLineID, sProjectID) values (2, '合计');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry, dIntViaticum, dExpertAlimony, dCityTraffic)
  values (3, 'X-3', '配套项目', '高端文教项目', '2014-03-01', '2014-03-10', 20, 1, 4, '汉斯', '德国', 15001, 12001, 3001);
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (4, 'GDJ{year}-4', '配套项目', '千人计划项目', '2014-03-01', '2014-03-10', 5, 1, 1, '汉斯', '德国');
