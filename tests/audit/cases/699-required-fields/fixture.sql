-- an empty 项目实施期间 end, an empty 项目内容, a begin never entered
insert into tbl6 (nLineID, sProjectID) values (2, '合计');
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent)
  values (3, 'Y{year}-3', '推广项目', '2014-03-01', '1900-01-01', '成果推广');
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent)
  values (4, 'Y{year}-4', '推广项目', '2014-03-01', '2014-06-30', '');
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeEnd, sProjectContent)
  values (5, 'Y{year}-5', '推广项目', '2014-06-30', '成果推广');
