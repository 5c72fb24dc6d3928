-- 表九 agrees with the closing 其他应付款, which still asks for an explanation
update tbl1 set E5 = 300;
insert into tbl8 (nLineID, sName1, sReason1, dYearBeginMoney1, dYearEndMoney1, sName2, sReason2, dYearBeginMoney2,
  dYearEndMoney2) values (2, '合计', '', 0, 300, '', '', 0, 0);
