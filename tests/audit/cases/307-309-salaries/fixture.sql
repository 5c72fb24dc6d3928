-- a 文教项目 with a salary; a 特殊项目 with a salary and pocket money
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPay)
  values (3, 'W{year}-3', '交流项目', '文教项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPay, dExpertPocketMoney)
  values (4, 'B{yy}-4', '交流项目', '特殊项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 100, 50);
