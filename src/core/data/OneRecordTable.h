#pragma once

#include <QString>

class DbConnection;

// The record of a one-record report table (表一 tbl1, 表二 tbl2, 表十 tbl9, 表十一 tbl11): the record numbered 1 if
// there is one, otherwise the first stored. A database from elsewhere may hold it under another number or beside
// other records; every reader takes this record, and every writer leaves it the table's only one, numbered 1.
namespace OneRecordTable {
// The select of that record's columns (names or expressions): one row, or none for an empty table. A condition,
// when given, must hold for the record as well.
QString select(const QString &columns, const QString &table, const QString &condition = {});
// Numbers the record 1 and deletes every other record of the table; meant for the writer's transaction. False
// when the table holds no record.
bool keepAlone(const DbConnection &db, const QString &table);
}
