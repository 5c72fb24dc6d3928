-- Default column widths of the entry grids sgtbl1 to sgtbl11, stored as pixels times 12. Every column index a
-- grid has in any year variant or data version gets a row, because saving widths only updates existing rows.
-- A column whose layout leaves the width open takes the grid's own default of 64 pixels. An index that holds an
-- amount in any variant is 140 pixels wide or more: its total line shows the largest sum an amount holds whole.

-- 表一
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (1, 0, 220 * 12), (1, 1, 40 * 12), (1, 2, 160 * 12), (1, 3, 160 * 12),
  (1, 4, 220 * 12), (1, 5, 40 * 12), (1, 6, 160 * 12), (1, 7, 160 * 12);

-- 表二
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (2, 0, 220 * 12), (2, 1, 40 * 12), (2, 2, 160 * 12),
  (2, 3, 220 * 12), (2, 4, 40 * 12), (2, 5, 160 * 12);

-- 表三: seventeen columns from 2014; columns 17 and 18 exist only in the old-version layout. Amounts start at
-- column 9 before 2014, 10 from 2014 and 11 in old-version data.
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (3, 0, 40 * 12), (3, 1, 160 * 12), (3, 2, 100 * 12), (3, 3, 120 * 12), (3, 4, 120 * 12),
  (3, 5, 100 * 12), (3, 6, 100 * 12), (3, 7, 100 * 12), (3, 8, 120 * 12), (3, 9, 140 * 12),
  (3, 10, 140 * 12), (3, 11, 140 * 12), (3, 12, 140 * 12), (3, 13, 140 * 12), (3, 14, 140 * 12),
  (3, 15, 140 * 12), (3, 16, 140 * 12), (3, 17, 140 * 12), (3, 18, 140 * 12);

-- 表四: seventeen columns from 2015. Amounts start at column 8 before 2014, 9 from 2014 and 4 in old-version data.
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (4, 0, 40 * 12), (4, 1, 160 * 12), (4, 2, 200 * 12), (4, 3, 100 * 12), (4, 4, 140 * 12),
  (4, 5, 140 * 12), (4, 6, 140 * 12), (4, 7, 200 * 12), (4, 8, 200 * 12), (4, 9, 140 * 12),
  (4, 10, 140 * 12), (4, 11, 140 * 12), (4, 12, 140 * 12), (4, 13, 140 * 12), (4, 14, 140 * 12),
  (4, 15, 140 * 12), (4, 16, 140 * 12);

-- 表五: seventeen columns from 2015; amounts start where 表四's do.
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (5, 0, 40 * 12), (5, 1, 160 * 12), (5, 2, 200 * 12), (5, 3, 100 * 12), (5, 4, 140 * 12),
  (5, 5, 140 * 12), (5, 6, 140 * 12), (5, 7, 140 * 12), (5, 8, 140 * 12), (5, 9, 140 * 12),
  (5, 10, 140 * 12), (5, 11, 140 * 12), (5, 12, 140 * 12), (5, 13, 140 * 12), (5, 14, 140 * 12),
  (5, 15, 140 * 12), (5, 16, 140 * 12);

-- 表六
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (6, 0, 40 * 12), (6, 1, 160 * 12), (6, 2, 200 * 12), (6, 3, 100 * 12),
  (6, 4, 100 * 12), (6, 5, 200 * 12), (6, 6, 140 * 12), (6, 7, 140 * 12);

-- 引进人才专项费用“拨出经费”科目余额明细表
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (7, 0, 40 * 12), (7, 1, 160 * 12), (7, 2, 200 * 12), (7, 3, 200 * 12), (7, 4, 140 * 12), (7, 5, 140 * 12);

-- 资金往来明细表
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (8, 0, 40 * 12), (8, 1, 120 * 12), (8, 2, 120 * 12), (8, 3, 140 * 12), (8, 4, 140 * 12),
  (8, 5, 40 * 12), (8, 6, 120 * 12), (8, 7, 120 * 12), (8, 8, 140 * 12), (8, 9, 140 * 12);

-- 引进人才专项费用基本数字表
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (9, 0, 40 * 12), (9, 1, 200 * 12), (9, 2, 200 * 12), (9, 3, 40 * 12), (9, 4, 120 * 12), (9, 5, 240 * 12);

-- 表七 千人计划配套引智经费支出明细表: seventeen columns from 2014; amounts start at column 9 before 2014, 10 from
-- 2014.
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (10, 0, 40 * 12), (10, 1, 160 * 12), (10, 2, 200 * 12), (10, 3, 100 * 12), (10, 4, 120 * 12),
  (10, 5, 120 * 12), (10, 6, 120 * 12), (10, 7, 120 * 12), (10, 8, 120 * 12), (10, 9, 140 * 12),
  (10, 10, 140 * 12), (10, 11, 140 * 12), (10, 12, 140 * 12), (10, 13, 140 * 12), (10, 14, 140 * 12),
  (10, 15, 140 * 12), (10, 16, 140 * 12);

-- 表十一
insert into tblColWidth (bytTableID, bytColID, lngColWidth) values
  (11, 0, 120 * 12), (11, 1, 140 * 12), (11, 2, 120 * 12), (11, 3, 140 * 12), (11, 4, 120 * 12), (11, 5, 240 * 12);
