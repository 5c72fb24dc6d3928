-- one line for each rule: spending a cent over the plan in 表四 and 表五, an empty 专家国别 in 表五, an empty
-- 项目内容 in 表六 and an empty 单位名称 in 表七; every other field is filled
insert into tbl4 (nLineID, sProjectID) values (2, '合计');
insert into tbl4 (nLineID, sProjectID, sProjectName, dateBegin, dateEnd, nExpertNumber, sExpertName, sExpertCountry, dAgencyService, dTotal)
  values (3, 'P-3', '合作项目', '2010-03-01', '2010-04-30', 1, '伊万', '俄罗斯', 100, 100.01);
insert into tbl5 (nLineID, sProjectID) values (2, '合计');
insert into tbl5 (nLineID, sProjectID, sProjectName, dateBegin, dateEnd, nExpertNumber, sExpertName, sExpertCountry, dOfferupEnc, dTotal)
  values (3, 'P-3', '合作项目', '2010-03-01', '2010-04-30', 1, '伊万', '俄罗斯', 100, 100.01);
insert into tbl5 (nLineID, sProjectID, sProjectName, dateBegin, dateEnd, nExpertNumber, sExpertName, sExpertCountry, dOfferupEnc, dTotal)
  values (4, 'P-4', '合作项目', '2010-03-01', '2010-04-30', 1, '伊万', '', 100, 100);
insert into tbl6 (nLineID, sProjectID) values (2, '合计');
insert into tbl6 (nLineID, sProjectID, sProjectName, dateActualizeBegin, dateActualizeEnd, sProjectContent, dPlanMoney, dPracticeMoney)
  values (3, 'T-3', '推广项目', '2010-03-01', '2010-06-30', '', 100, 100);
insert into tbl7 (nLineID, sProjectID, sProjectName, sUnitName, dYearBeginMoney, dYearEndMoney)
  values (3, 'B-3', '拨款项目', '', 0, 0);
