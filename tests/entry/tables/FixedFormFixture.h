#pragma once

#include "support/EntryTableFixture.h"

// A year database from the template with one fixed form laid out on its grid as the entry window has it.
struct FixedFormFixture
{
    FixedFormFixture(const QString &year, const char *dbTable)
        : fixture(year), tab(EntryTableFixture::tabOf(QString::fromLatin1(dbTable))), table(fixture.tables->table(tab)),
          yearNumber(year.toInt()), grid(fixture.grid(tab)), routines(&fixture.routines(tab))
    {
    }

    void sql(const QString &statement) const { fixture.sql(statement); }
    void load() { routines->load(grid); }
    // The message of a failed save, empty when it stored.
    QString save() { return fixture.saveFailure(tab); }
    // The named columns of every record, "|"-joined, one string per record.
    QStringList records(const QString &columns) const
    {
        return fixture.rows(QStringLiteral("select %1 from %2 order by nLineID").arg(columns, table.dbTable()));
    }

    EntryTableFixture fixture;
    int tab;
    const ReportTable &table;
    int yearNumber;
    ReportGridModel &grid;
    ReportTableRoutines *routines;
};
