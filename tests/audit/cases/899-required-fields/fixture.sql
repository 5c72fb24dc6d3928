-- an empty 项目号, 项目名称 and 单位名称; the total line carries none
insert into tbl7 (nLineID, sProjectID) values (2, '合计');
insert into tbl7 (nLineID, sProjectID, sProjectName, sUnitName)
  values (3, '', '拨出项目', '青禾分部');
insert into tbl7 (nLineID, sProjectID, sUnitName)
  values (4, 'BC4', '青禾分部');
insert into tbl7 (nLineID, sProjectID, sProjectName, sUnitName)
  values (5, 'BC5', '拨出项目', '');
insert into tbl7 (nLineID, sProjectID, sProjectName, sUnitName)
  values (6, 'BC6', '拨出项目', '青禾分部');
