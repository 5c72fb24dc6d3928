-- days against the number of names, and the XK projects at 180 days a name
insert into tbl10 (nLineID, sProjectID) values (2, '合计');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (3, 'GDJ{year}-3', '配套项目', '千人计划项目', '2014-01-01', '2014-12-31', 29, 1, 1, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (4, 'GDJ{year}-4', '配套项目', '千人计划项目', '2014-01-01', '2014-12-31', 30, 1, 1, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (5, 'GDJ{year}-5', '配套项目', '千人计划项目', '2014-01-01', '2014-12-31', 59, 1, 2, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (6, 'GDJ{year}-6', '配套项目', '千人计划项目', '2014-01-01', '2014-12-31', 10, 1, 4, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (7, 'GDJ{year}-7', '配套项目', '千人计划项目', '2014-01-01', '2014-12-31', 10, 1, 0, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (8, 'XK{year}-8', '配套项目', '千人计划项目', '2014-01-01', '2014-12-31', 300, 1, 2, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (9, 'XK{year}-9', '配套项目', '千人计划项目', '2014-01-01', '2014-12-31', 360, 1, 2, '汉斯', '德国');
