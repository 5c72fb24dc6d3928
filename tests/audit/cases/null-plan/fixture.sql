-- plans never entered against spending
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dTotal)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ{year}-3', 100);
insert into tbl5 (nLineID, sProjectID) values (2, '合计');
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dTotal)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'DZ{year}-3', 100);
insert into tbl6 (nLineID, sProjectID) values (2, '合计');
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent, dPracticeMoney)
  values (3, 'Y{year}-3', '推广项目', '2014-03-01', '2014-06-30', '成果推广', 100);
insert into tbl10 (nLineID, sProjectID) values (2, '合计');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry, dTotal)
  values (3, 'GDJ{year}-3', '配套项目', '高端经技项目', '2014-03-01', '2014-04-30', 30, 1, 1, '汉斯', '德国', 100);
