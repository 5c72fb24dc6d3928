-- pocket money to 2013 on the stay: 301 a stay day over 10 days, 9100 over 61 days
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (3, '{year}-3', '交流项目', '普通项目', '2012-03-01', '2012-03-10', 20, 1, '安娜', '德国', 3010);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (4, '{year}-4', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 9100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (5, '{year}-5', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 8000);
