-- the total line and a line spending more than planned
insert into tbl6 (nLineID, sProjectID, dPlanMoney, dPracticeMoney) values (2, '合计', 100, 200);
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent, dPlanMoney, dPracticeMoney)
  values (3, 'Y{year}-3', '推广项目', '2014-03-01', '2014-06-30', '成果推广', 50, 50.01);
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent, dPlanMoney, dPracticeMoney)
  values (4, 'Y{year}-4', '推广项目', '2014-03-01', '2014-06-30', '成果推广', 50, 50);
