-- The report tables of the year database, with every column the program names, the later-added ones included
-- (a year database made from this template never needs the upgrade; older ones still get it).
-- Amounts are REAL, counts and days INTEGER, texts and dates TEXT (yyyy-MM-dd, 1900-01-01 for an empty date).
-- Report tables have no key: line numbers may repeat while a table is being rewritten.

-- 表一 资产负债简表: one record, nLineID 1; opening E0-E2, E6, E8, E10-E12, closing E3-E5, E7, E9, E13-E15,
-- totals A0-A9.
create table tbl1 (
  nLineID INTEGER,
  E0 REAL, E1 REAL, E2 REAL, E3 REAL, E4 REAL, E5 REAL, E6 REAL, E7 REAL,
  E8 REAL, E9 REAL, E10 REAL, E11 REAL, E12 REAL, E13 REAL, E14 REAL, E15 REAL,
  A0 REAL, A1 REAL, A2 REAL, A3 REAL, A4 REAL, A5 REAL, A6 REAL, A7 REAL, A8 REAL, A9 REAL
);

-- 表二 收入支出决算表: one record, nLineID 1; E14-E17 carry the lines of 2013 onward.
create table tbl2 (
  nLineID INTEGER,
  E0 REAL, E1 REAL, E2 REAL, E3 REAL, E4 REAL, E5 REAL, E6 REAL, E7 REAL, E8 REAL,
  E9 REAL, E10 REAL, E11 REAL, E12 REAL, E13 REAL, E14 REAL, E15 REAL, E16 REAL, E17 REAL,
  A0 REAL, A1 REAL, A2 REAL, A3 REAL, A4 REAL, A5 REAL
);

-- 表三 引进人才专家经费支出明细表: one record per line, line 2 the total line.
-- sOrganizeExpert, sDLTExpert and dOfferupEnc carry old-version data only.
create table tbl3 (
  nLineID INTEGER,
  sProjectID TEXT,
  sProjectName TEXT,
  sProjectType TEXT,
  sOrganizeExpert TEXT,
  sDLTExpert TEXT,
  dateBegin TEXT,
  dateEnd TEXT,
  ddateNum INTEGER,
  nExpertNumber INTEGER,
  sExpertName TEXT,
  sExpertCountry TEXT,
  dExpertPay REAL,
  dIntViaticum REAL,
  dExpertPocketMoney REAL,
  dRBTraffic REAL,
  dCityTraffic REAL,
  dOfferupEnc REAL,
  dOtherOutlay REAL,
  dTotal REAL
);

-- 表四 软件及集成电路引智专项经费支出明细表. dAgencyService is the plan amount of the through-2010 layout
-- (中介服务费 in old-version data); dPlanPay the plan amount from 2011.
create table tbl4 (
  nLineID INTEGER,
  sProjectID TEXT,
  sProjectName TEXT,
  dateBegin TEXT,
  dateEnd TEXT,
  ddateNum INTEGER,
  nExpertNumber INTEGER,
  sExpertName TEXT,
  sExpertCountry TEXT,
  dAgencyService REAL,
  dPlanPay REAL,
  dExpertPay REAL,
  dIntViaticum REAL,
  dExpertAlimony REAL,
  dExpertPocketMoney REAL,
  dCityTraffic REAL,
  dOtherOutlay REAL,
  dTotal REAL
);

-- 表五 对独联体及东欧国家引智专项经费支出明细表: the columns of tbl4, with dOfferupEnc (plan amount through
-- 2010, 突出贡献奖励费 in old-version data) in place of dAgencyService.
create table tbl5 (
  nLineID INTEGER,
  sProjectID TEXT,
  sProjectName TEXT,
  dateBegin TEXT,
  dateEnd TEXT,
  ddateNum INTEGER,
  nExpertNumber INTEGER,
  sExpertName TEXT,
  sExpertCountry TEXT,
  dOfferupEnc REAL,
  dPlanPay REAL,
  dExpertPay REAL,
  dIntViaticum REAL,
  dExpertAlimony REAL,
  dExpertPocketMoney REAL,
  dCityTraffic REAL,
  dOtherOutlay REAL,
  dTotal REAL
);

-- 表六 引智成果推广费支出明细表.
create table tbl6 (
  nLineID INTEGER,
  sProjectID TEXT,
  sProjectName TEXT,
  dateActualizeBegin TEXT,
  dateActualizeEnd TEXT,
  sProjectContent TEXT,
  dPlanMoney REAL,
  dPracticeMoney REAL
);

-- 引进人才专项费用“拨出经费”科目余额明细表 (表八 from 2011, 表七 through 2010).
create table tbl7 (
  nLineID INTEGER,
  sProjectID TEXT,
  sProjectName TEXT,
  sUnitName TEXT,
  dYearBeginMoney REAL,
  dYearEndMoney REAL
);

-- 资金往来明细表 (表九 from 2011, 表八 through 2010): two independent halves per line.
create table tbl8 (
  nLineID INTEGER,
  sName1 TEXT,
  sReason1 TEXT,
  dYearBeginMoney1 REAL,
  dYearEndMoney1 REAL,
  sName2 TEXT,
  sReason2 TEXT,
  dYearBeginMoney2 REAL,
  dYearEndMoney2 REAL
);

-- 引进人才专项费用基本数字表 (表十 from 2011, 表九 through 2010): one record; the figures E0-E16 and E34 are
-- amounts (some shown as counts), the remark of E(k) is E(17 + k) and that of E34 is E35.
create table tbl9 (
  nLineID INTEGER,
  E0 REAL, E1 REAL, E2 REAL, E3 REAL, E4 REAL, E5 REAL, E6 REAL, E7 REAL, E8 REAL,
  E9 REAL, E10 REAL, E11 REAL, E12 REAL, E13 REAL, E14 REAL, E15 REAL, E16 REAL,
  E34 REAL,
  E17 TEXT, E18 TEXT, E19 TEXT, E20 TEXT, E21 TEXT, E22 TEXT, E23 TEXT, E24 TEXT, E25 TEXT,
  E26 TEXT, E27 TEXT, E28 TEXT, E29 TEXT, E30 TEXT, E31 TEXT, E32 TEXT, E33 TEXT,
  E35 TEXT
);

-- 表七 千人计划配套引智经费支出明细表, from 2011 only. nExpertNum is the number of names in sExpertName;
-- dOfferupEnc is selected by its readers and never used.
create table tbl10 (
  nLineID INTEGER,
  sProjectID TEXT,
  sProjectName TEXT,
  sProjectType TEXT,
  dateBegin TEXT,
  dateEnd TEXT,
  ddateNum INTEGER,
  nExpertNumber INTEGER,
  sExpertName TEXT,
  sExpertCountry TEXT,
  dPlanPay REAL,
  dExpertPay REAL,
  dIntViaticum REAL,
  dExpertAlimony REAL,
  dCityTraffic REAL,
  dOtherOutlay REAL,
  dTotal REAL,
  nExpertNum INTEGER,
  dOfferupEnc REAL
);

-- 表十一 单位决算汇审表, stored from 2013: one record of amounts E0-E43 and the remark M1.
create table tbl11 (
  nLineID INTEGER,
  E0 REAL, E1 REAL, E2 REAL, E3 REAL, E4 REAL, E5 REAL, E6 REAL, E7 REAL, E8 REAL, E9 REAL, E10 REAL,
  E11 REAL, E12 REAL, E13 REAL, E14 REAL, E15 REAL, E16 REAL, E17 REAL, E18 REAL, E19 REAL, E20 REAL,
  E21 REAL, E22 REAL, E23 REAL, E24 REAL, E25 REAL, E26 REAL, E27 REAL, E28 REAL, E29 REAL, E30 REAL,
  E31 REAL, E32 REAL, E33 REAL, E34 REAL, E35 REAL, E36 REAL, E37 REAL, E38 REAL, E39 REAL, E40 REAL,
  E41 REAL, E42 REAL, E43 REAL,
  M1 TEXT
);

-- The one records of 表一 and 表二 exist from the start: the carry-forward only updates them.
insert into tbl1 (nLineID,
  E0, E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11, E12, E13, E14, E15,
  A0, A1, A2, A3, A4, A5, A6, A7, A8, A9)
values (1,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
insert into tbl2 (nLineID,
  E0, E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11, E12, E13, E14, E15, E16, E17,
  A0, A1, A2, A3, A4, A5)
values (1,
  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  0, 0, 0, 0, 0, 0);
