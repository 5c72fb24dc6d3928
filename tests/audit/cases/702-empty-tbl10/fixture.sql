-- 表十 counts 3 experts of 表七 while 表七 holds nothing
insert into tbl9 (nLineID, E7) values (1, 3);
