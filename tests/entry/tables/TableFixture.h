#pragma once

#include "support/EntryTableFixture.h"

// One report table of the entry window on a fresh 2015 year database, laid out; loading is left to the test,
// which may first put records into the table.
struct TableFixture
{
    explicit TableFixture(const char *dbTable)
        : tab(EntryTableFixture::tabOf(QString::fromLatin1(dbTable))), table(f.tables->table(tab)), grid(f.grid(tab)),
          routines(&f.routines(tab))
    {
    }

    std::unique_ptr<ReportGridModel> reopened() const { return f.reopened(tab); }
    QStringList rows(const QString &sql) const { return f.rows(sql); }
    QString saveFailure() { return f.saveFailure(tab); }

    EntryTableFixture f;
    int tab;
    const ReportTable &table;
    ReportGridModel &grid;
    ReportTableRoutines *routines;
};
