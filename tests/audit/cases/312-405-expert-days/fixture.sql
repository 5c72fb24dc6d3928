-- ten days of stay with 2 visits against 30, 20 and 21 expert-days
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (3, '{year}-3', '交流项目', '普通项目', '2014-03-01', '2014-03-10', 30, 2, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (4, '{year}-4', '交流项目', '普通项目', '2014-03-01', '2014-03-10', 20, 2, '安娜', '德国');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry)
  values (5, '{year}-5', '交流项目', '普通项目', '2014-03-01', '2014-03-10', 21, 2, '安娜', '德国');
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (3, '合作项目', '2014-03-01', '2014-03-10', 30, 2, '伊万', '俄罗斯', 'RJZ{year}-3');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (4, '合作项目', '2014-03-01', '2014-03-10', 20, 2, '伊万', '俄罗斯', 'RJZ{year}-4');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID)
  values (5, '合作项目', '2014-03-01', '2014-03-10', 21, 2, '伊万', '俄罗斯', 'RJZ{year}-5');
