-- 表六 IDs of 2014 and 2013: tested from 2014 only
insert into tbl6 (nLineID, sProjectID) values (2, '合计');
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent)
  values (3, 'Y2014-3', '推广项目', '2014-03-01', '2014-06-30', '成果推广');
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent)
  values (4, 'Y2013-4', '推广项目', '2014-03-01', '2014-06-30', '成果推广');
