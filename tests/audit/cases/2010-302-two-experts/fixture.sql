-- two experts staying 11 days (D = 10): 6700.00 of pocket money is over 300 a day each, 6600.00 is not
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney, dTotal) values
  (2, '合计', '', '', '1900-01-01', '1900-01-01', 4, '', '', 13300, 0),
  (3, 'P-3', '讲学', '普通项目', '2010-03-01', '2010-03-11', 2, '甲、乙', '德国', 6700, 0),
  (4, 'P-4', '讲学', '普通项目', '2010-03-01', '2010-03-11', 2, '丙、丁', '法国', 6600, 0);
insert into tbl9 (nLineID, E1) values (1, 4);
