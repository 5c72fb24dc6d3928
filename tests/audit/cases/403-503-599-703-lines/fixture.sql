-- other costs on a line of 表四, 表五 and 表七, and a 表五 line without its 项目名称; every other field is filled
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dPlanPay, dOtherOutlay, dTotal)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ{year}-3', 50, 50, 50);
insert into tbl5 (nLineID, sProjectID) values (2, '合计');
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dPlanPay, dOtherOutlay, dTotal)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'DZ{year}-3', 50, 50, 50);
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dPlanPay, dIntViaticum, dTotal)
  values (4, '', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'DZ{year}-4', 50, 50, 50);
insert into tbl10 (nLineID, sProjectID) values (2, '合计');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry, dPlanPay, dOtherOutlay, dTotal)
  values (3, 'GDJ{year}-3', '配套项目', '高端经技项目', '2014-03-01', '2014-04-30', 30, 1, 1, '汉斯', '德国', 50, 50, 50);
