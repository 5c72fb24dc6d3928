-- IDs of 高端文教项目 and 高端经技项目; a 千人计划项目 is never listed
insert into tbl10 (nLineID, sProjectID) values (2, '合计');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (3, 'GDW{year}-3', '配套项目', '高端文教项目', '2014-03-01', '2014-04-30', 30, 1, 1, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (4, 'GDJ{year}-4', '配套项目', '高端文教项目', '2014-03-01', '2014-04-30', 30, 1, 1, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (5, 'GDJ{year}-5', '配套项目', '高端经技项目', '2014-03-01', '2014-04-30', 30, 1, 1, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (6, '{year}-6', '配套项目', '高端经技项目', '2014-03-01', '2014-04-30', 30, 1, 1, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (7, 'Q-7', '配套项目', '千人计划项目', '2014-03-01', '2014-04-30', 30, 1, 1, '汉斯', '德国');
