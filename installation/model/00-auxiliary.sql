-- The year database's own tables besides the report tables.

-- The reporting unit (one row; the unit dialog writes it).
create table tblUnitInfo (
  ID INTEGER,
  sUnitID TEXT,
  sUnitName TEXT,
  dateReportDate TEXT,
  sUnitMaster TEXT,
  sFinanceMaster TEXT,
  sLister TEXT
);

-- The settings of the year: one row, id 1. nYear "2002" would mark old-version data.
create table tblOptions (
  id INTEGER,
  bArrowDirection INTEGER,
  nInterval INTEGER,
  nYear TEXT
);
insert into tblOptions (id, bArrowDirection, nInterval, nYear) values (1, 1, 10, '');

-- The audit rules with the result of the last audit (the rows come with the report tables).
create table tblAuditing (
  nLineID INTEGER,
  sRelation TEXT,
  sPosition TEXT,
  bError INTEGER,
  IID INTEGER
);

-- The findings of the last comparison with the previous year.
create table tblCompare (
  nLineID INTEGER,
  sRelation TEXT,
  sPosition TEXT
);

-- Saved column widths of the entry grids, in pixels times 12.
create table tblColWidth (
  bytTableID INTEGER,
  bytColID INTEGER,
  lngColWidth INTEGER
);
