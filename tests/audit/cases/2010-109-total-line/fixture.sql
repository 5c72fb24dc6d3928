-- 表六's total line spends more than its plan; line 3 keeps within it, line 4 does not
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent, dPlanMoney, dPracticeMoney) values
  (2, '合计', '', '1900-01-01', '1900-01-01', '', 100, 150),
  (3, 'T-3', '推广', '2010-01-01', '2010-06-30', '培训', 80, 50),
  (4, 'T-4', '推广', '2010-01-01', '2010-06-30', '培训', 20, 100);
update tbl2 set E7 = 150;
