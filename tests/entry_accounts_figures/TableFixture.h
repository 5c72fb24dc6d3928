#pragma once

#include "core/data/Query.h"
#include "core/data/ReportCatalog.h"
#include "core/data/YearBreakpoints.h"
#include "core/entry/EntryTableFactory.h"
#include "core/entry/ReportGridModel.h"
#include "core/entry/TableSaveError.h"
#include "frame/YearFixture.h"
#include "support/QueryRows.h"

#include <QSqlRecord>
#include <QStringList>

#include <functional>
#include <memory>

// One report table of the entry window with the routines the window gets for it, on a fresh 2015 year database.
// The grid is laid out; loading is left to the test, which may first put records into the table.
struct TableFixture
{
    explicit TableFixture(const char *dbTable)
        : table(*ReportCatalog::byDbTable(ReportLayout::Layout2011, QString::fromLatin1(dbTable)))
    {
        const int year = f.yearText.toInt();
        routines = EntryTableFactory::make({table, YearBreakpoints::traits(QString(), year), year, f.year()});
        routines->layout(grid);
    }

    // The grid as the window shows it when opened again.
    std::unique_ptr<ReportGridModel> reopened() const
    {
        auto fresh = std::make_unique<ReportGridModel>();
        routines->layout(*fresh);
        routines->load(*fresh);
        return fresh;
    }

    // The rows of a query, each as its values joined by "|".
    QStringList rows(const QString &sql) const
    {
        return queryRows(f.year(), sql);
    }

    // The table's message when saving fails with one, else an empty text.
    QString saveFailure()
    {
        try {
            routines->save(grid);
        } catch (const TableSaveError &e) {
            return e.text();
        }
        return {};
    }

    YearFixture f;
    const ReportTable &table;
    ReportGridModel grid;
    std::unique_ptr<ReportTableRoutines> routines;
};
