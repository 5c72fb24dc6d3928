-- a line of 表四 whose begin date is the empty date, and one whose country was never stored
insert into tbl4 (nLineID, sProjectID, sProjectName, dateBegin, dateEnd, nExpertNumber, sExpertName, sExpertCountry) values
  (3, 'R-3', '软件', '1900-01-01', '2010-05-01', 1, '甲', '德国'),
  (4, 'R-4', '软件', '2010-04-01', '2010-05-01', 1, '乙', NULL),
  (5, 'R-5', '软件', '2010-04-01', '2010-05-01', 1, '丙', '法国');
insert into tbl9 (nLineID, E4) values (1, 1);
