#pragma once

class DbConnection;

// Brings a year database made by an earlier installation up to date: the later list-table columns (those the
// schema marks ColumnOrigin::StartUpgrade), the audit rule rows added since, and six reworded rule texts. Every
// step decides from what the database holds, so a second run adds nothing. Statements take effect one by one; a
// failing one throws DbError and the steps done before it stay done.
class YearDatabaseUpgrade
{
public:
    static void run(const DbConnection &year);

private:
    static void addMissingRules(const DbConnection &year);
    static void rewordRules(const DbConnection &year);
};
