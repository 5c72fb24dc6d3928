-- 101 fails, but its row is gone: nothing records or lists it
delete from tblAuditing where nLineID = 101;
update tbl1 set A2 = 1000.01, A8 = 1000;
