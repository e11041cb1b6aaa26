-- Version 4: the server refuses a text longer than its column's declared VARCHAR2(n) or CHAR(n)
-- with ORA-12899; SQLite stores any length. From this version on every such column refuses it
-- the same way, through one BEFORE INSERT and one BEFORE UPDATE trigger per table. The triggers
-- are generated from the declared column types after every upgrade (Schema.cpp), so the tables
-- and columns of later versions get theirs too; this script itself changes nothing else.
SELECT 1;
