-- pocket money from 2015: 特殊项目 a day and a visit, other types only a visit of more than 30 days
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (3, 'B{yy}-3', '交流项目', '特殊项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 6100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (4, '{year}-4', '交流项目', '重点项目', '2014-03-01', '2014-04-30', 40, 1, '安娜', '德国', 9100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (5, 'B{yy}-5', '交流项目', '特殊项目', '2014-03-01', '2014-04-30', 40, 1, '安娜', '德国', 9100);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney)
  values (6, '{year}-6', '交流项目', '普通项目', '2014-03-01', '2014-04-30', 20, 1, '安娜', '德国', 6100);
