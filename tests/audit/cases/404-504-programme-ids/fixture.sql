-- project IDs of 表四 begin with RJZ2014, those of 表五 with DZ2014
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ2014-3');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (4, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ2013-4');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (5, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'DZ2014-5');
insert into tbl5 (nLineID, sProjectID) values (2, '合计');
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'DZ2014-3');
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (4, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', 'RJZ2014-4');
