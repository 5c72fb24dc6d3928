-- pocket money of 301 a day over 10 days; a salary beside pocket money; only one of them
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dExpertPocketMoney)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 10, 1, '伊万', '俄罗斯', 'RJZ{year}-3', 3010);
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dExpertPocketMoney)
  values (4, '合作项目', '2014-03-01', '2014-04-30', 10, 1, '伊万', '俄罗斯', 'RJZ{year}-4', 3000);
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dExpertPay, dExpertPocketMoney)
  values (5, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ{year}-5', 10, 10);
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dExpertPay)
  values (6, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ{year}-6', 10);
