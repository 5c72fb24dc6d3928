-- pocket money: 305 a day over 20 days, and 9100 over 40 days; 重点项目 is not held to it
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (3, '{year}-3', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 6100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (4, '{year}-4', '交流项目', '重点项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 6100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (5, '{year}-5', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 40, 1, '安娜', '德国', 9100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (6, '{year}-6', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 40, 1, '安娜', '德国', 8000);
