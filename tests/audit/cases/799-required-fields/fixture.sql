-- an empty begin date, 0 expert visits, an empty 专家国别
insert into tbl10 (nLineID, sProjectID) values (2, '合计');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (3, 'GDJ{year}-3', '配套项目', '高端经技项目', '1900-01-01', '2014-04-30', 30, 1, 1, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (4, 'GDJ{year}-4', '配套项目', '高端经技项目', '2014-03-01', '2014-04-30', 30, 0, 1, '汉斯', '德国');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry)
  values (5, 'GDJ{year}-5', '配套项目', '高端经技项目', '2014-03-01', '2014-04-30', 30, 1, 1, '汉斯', '');
