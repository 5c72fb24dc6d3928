-- The system database: the list of account years.
create table tblYear (nyear INTEGER);
