#pragma once

#include "support/EntryTableFixture.h"

// A year database from the template with one fixed form laid out on its grid as the entry window has it, for the
// year and data version.
struct FixedFormFixture
{
    FixedFormFixture(const QString &year, const char *dbTable, const QString &dataVersion = {})
        : fixture(year, dataVersion),
          tab(EntryTableFixture::tabOf(QString::fromLatin1(dbTable), fixture.tables->layout())),
          table(fixture.tables->table(tab)),
          yearNumber(year.toInt()), grid(fixture.grid(tab)), routines(&fixture.routines(tab))
    {
    }

    void sql(const QString &statement) const { fixture.sql(statement); }
    // Writes cells given as "column,row=text".
    void type(const QStringList &cells)
    {
        for (const QString &cell : cells) {
            const QStringList place = cell.section('=', 0, 0).split(',');
            grid.setCellText(place[0].toInt(), place[1].toInt(), cell.section('=', 1));
        }
    }
    // The cells named in "column,row=text" entries, each with the text it holds now.
    QStringList texts(const QStringList &cells) const { return texts(grid, cells); }
    static QStringList texts(const ReportGridModel &grid, const QStringList &cells)
    {
        QStringList now;
        for (const QString &cell : cells) {
            const QStringList place = cell.section('=', 0, 0).split(',');
            now << cell.section('=', 0, 0) + '=' + grid.cellText(place[0].toInt(), place[1].toInt());
        }
        return now;
    }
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
