-- 表三 holds only its total line, whose figures would fail 301 to 305: the probe skips them, 903 lists nothing
insert into tbl3 (nLineID, sProjectID, dateBegin, dateEnd, nExpertNumber, dIntViaticum, dExpertPocketMoney, dRBTraffic, dCityTraffic, dTotal) values
  (2, '合计', '1900-01-01', '1900-01-01', 1, 99999, 99999, 99999, 99999, 0);
insert into tbl9 (nLineID, E1) values (1, 1);
