-- an empty 项目号, an empty end date, 0 expert visits
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (3, '合作项目', '2014-03-01', '2014-04-30', 20, 1, '伊万', '俄罗斯', '');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (4, '合作项目', '2014-03-01', '1900-01-01', 20, 1, '伊万', '俄罗斯', 'RJZ{year}-4');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (5, '合作项目', '2014-03-01', '2014-04-30', 20, 0, '伊万', '俄罗斯', 'RJZ{year}-5');
