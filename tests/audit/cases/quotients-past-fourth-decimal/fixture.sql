-- each line a cent over its limit for the year: per visit or per day that is less than 0.00005 over;
-- in 2014 the pocket money of line 6 is also over 300 a day
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dRBTraffic)
  values (3, '{year}-3', '交流项目', '重点项目', '2014-01-01', '2014-12-31', 365, 1, '安娜', '德国', 219000.01);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dIntViaticum)
  values (4, '{year}-4', '交流项目', '普通项目', '2014-01-01', '2014-12-31', 365, 250, '安娜', '德国', 3750000.01);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dCityTraffic)
  values (5, '{year}-5', '交流项目', '普通项目', '2014-01-01', '2014-12-31', 365, 250, '安娜', '德国', 750000.01);
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, dIntViaticum, dCityTraffic, dExpertPocketMoney)
  values (6, '{year}-6', '交流项目', '普通项目', '2014-01-01', '2014-12-31', 250, 250, '安娜', '德国', 3750000, 750000, 6750000.01);
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dIntViaticum)
  values (3, '合作项目', '2014-01-01', '2014-12-31', 365, 250, '伊万', '俄罗斯', 'RJZ{year}-3', 3750000.01);
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dExpertAlimony)
  values (4, '合作项目', '2014-01-01', '2014-12-31', 365, 1, '伊万', '俄罗斯', 'RJZ{year}-4', 219000.01);
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dCityTraffic)
  values (5, '合作项目', '2014-01-01', '2014-12-31', 365, 250, '伊万', '俄罗斯', 'RJZ{year}-5', 750000.01);
insert into tbl4 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dExpertPocketMoney)
  values (6, '合作项目', '2014-01-01', '2014-12-31', 365, 1, '伊万', '俄罗斯', 'RJZ{year}-6', 109500.01);
insert into tbl5 (nLineID, sProjectID) values (2, '合计');
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dExpertAlimony)
  values (3, '合作项目', '2014-01-01', '2014-12-31', 730, 2, '伊万', '俄罗斯', 'DZ{year}-3', 438000.01);
-- exactly at its limit, 600 a day, over 7 visits and 3 expert-days
insert into tbl5 (nLineID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, sExpertName, sExpertCountry, sProjectID, dExpertAlimony)
  values (4, '合作项目', '2014-01-01', '2014-12-31', 3, 7, '伊万', '俄罗斯', 'DZ{year}-4', 1800);
insert into tbl10 (nLineID, sProjectID) values (2, '合计');
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry, dIntViaticum)
  values (3, 'GDJ{year}-3', '配套项目', '高端经技项目', '2014-01-01', '2014-12-31', 365, 250, 1, '汉斯', '德国', 3750000.01);
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry, dExpertAlimony)
  values (4, 'GDJ{year}-4', '配套项目', '高端经技项目', '2014-01-01', '2014-12-31', 1095, 3, 1, '汉斯', '德国', 657000.01);
insert into tbl10 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, ddateNum, nExpertNumber, nExpertNum, sExpertName, sExpertCountry, dCityTraffic)
  values (5, 'GDJ{year}-5', '配套项目', '高端经技项目', '2014-01-01', '2014-12-31', 365, 250, 1, '汉斯', '德国', 750000.01);
