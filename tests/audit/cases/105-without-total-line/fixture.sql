-- a line of 表八 but no stored total line: the opening 拨出经费 stands against 0
update tbl1 set E6 = 50, E7 = 0;
insert into tbl7 (nLineID, sProjectID, sProjectName, sUnitName, dYearBeginMoney, dYearEndMoney)
  values (3, 'P-3', '拨出项目', '青禾分部', 50, 0);
