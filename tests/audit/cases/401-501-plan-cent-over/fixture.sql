-- totals one cent over the plan, equal to it, and a total line over its plan
insert into tbl4 (nLineID, sProjectID, dPlanPay, dTotal) values (2, '合计', 0, 500);
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dPlanPay, dTotal)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ{year}-3', 100, 100.01);
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dPlanPay, dTotal)
  values (4, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ{year}-4', 100, 100);
insert into tbl5 (nLineID, sProjectID, dPlanPay, dTotal) values (2, '合计', 0, 500);
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dPlanPay, dTotal)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'DZ{year}-3', 100, 100.01);
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dPlanPay, dTotal)
  values (4, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'DZ{year}-4', 100, 100);
