-- 9001.00 of pocket money for one expert: within the daily cap for D = 30, over the 9000 limit for D = 31;
-- line 5 has no experts and line 6 ends the day before it begins (D + 1 = 0): their quotients hold nothing
insert into tbl3 (nLineID, sProjectID, sProjectName, sProjectType, dateBegin, dateEnd, nExpertNumber, sExpertName, sExpertCountry, dExpertPocketMoney, dTotal) values
  (3, 'P-3', '讲学', '普通项目', '2010-03-01', '2010-03-31', 1, '甲', '德国', 9001, 0),
  (4, 'P-4', '讲学', '普通项目', '2010-03-01', '2010-04-01', 1, '乙', '法国', 9001, 0),
  (5, 'P-5', '讲学', '普通项目', '2010-03-01', '2010-03-02', 0, '丙', '法国', 9001, 0),
  (6, 'P-6', '讲学', '普通项目', '2010-03-02', '2010-03-01', 1, '丁', '法国', 9001, 0);
insert into tbl9 (nLineID, E1) values (1, 1);
