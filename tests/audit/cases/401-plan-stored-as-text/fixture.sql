-- a plan stored as a text reads as the entry window shows it: 1,234.50 covers the total of 1,000
insert into tbl4 (nLineID, sProjectID, dPlanPay, dTotal) values (2, '合计', 1234.5, 1000);
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dPlanPay, dTotal)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ{year}-3', '1,234.50', 1000);
