#pragma once

#include "core/data/ReportCatalog.h"
#include "core/data/YearBreakpoints.h"
#include "core/entry/EntryTableFactory.h"
#include "core/entry/ReportGridModel.h"
#include "core/entry/TableSaveError.h"
#include "frame/YearFixture.h"
#include "support/QueryRows.h"

#include <QSqlRecord>

// A year database from the template with one report table's routines (as the entry window gets them) laid out on
// a grid.
struct FixedFormFixture
{
    FixedFormFixture(const QString &year, const char *dbTable)
        : fixture(year), table(*ReportCatalog::byDbTable(ReportLayout::Layout2011, QString::fromLatin1(dbTable))),
          yearNumber(year.toInt()),
          routines(EntryTableFactory::make(
              {table, YearBreakpoints::traits(QString(), yearNumber), yearNumber, fixture.year()}))
    {
        // Wired as the entry window wires its grids.
        grid.setEditorChoice([this](int c, int r) { return routines->editor(grid, c, r); });
        grid.setStyler([this](int c, int r, CellStyle &s) { routines->style(grid, c, r, s); });
        routines->layout(grid);
    }
    FixedFormFixture(const FixedFormFixture &) = delete;
    FixedFormFixture &operator=(const FixedFormFixture &) = delete;

    void sql(const QString &statement) const { fixture.sql(statement); }
    void load() { routines->load(grid); }
    // The message of a failed save, empty when it stored.
    QString save()
    {
        try {
            routines->save(grid);
        } catch (const TableSaveError &e) {
            return e.text();
        }
        return {};
    }
    // The named columns of every record, "|"-joined, one string per record.
    QStringList records(const QString &columns) const
    {
        return queryRows(fixture.year(), QStringLiteral("select %1 from %2 order by nLineID").arg(columns, table.dbTable()));
    }

    YearFixture fixture;
    const ReportTable &table;
    int yearNumber;
    ReportGridModel grid;
    std::unique_ptr<ReportTableRoutines> routines;
};
