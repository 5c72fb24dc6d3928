-- each line a cent over its limit: per visit or per stay day that is less than 0.00005 over
insert into tbl3 (nLineID, sProjectID) values (2, '合计');
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, nExpertNumber, sExpertName, sExpertCountry, dIntViaticum, dExpertPocketMoney, dRBTraffic, dCityTraffic, dOtherOutlay) values
  (3, 'P-3', '讲学', '普通项目', '2010-03-01', '2010-04-30', 250, '甲', '德国', 3750000.01, 0, 0, 0, 0),
  (4, 'P-4', '讲学', '普通项目', '2010-03-01', '2010-03-30', 10, '乙', '法国', 0, 90000.01, 0, 0, 0),
  (5, 'P-5', '讲学', '普通项目', '2010-03-01', '2010-03-30', 10, '丙', '法国', 0, 0, 180000.01, 0, 0),
  (6, 'P-6', '讲学', '普通项目', '2010-03-01', '2010-04-30', 250, '丁', '法国', 0, 0, 0, 750000.01, 0),
  (7, 'P-7', '讲学', '普通项目', '2010-03-01', '2010-04-30', 250, '戊', '法国', 3750000, 2250000, 4500000, 750000, 0.01);
