#pragma once

#include "core/data/ReportCatalog.h"
#include "core/entry/EntryTables.h"
#include "core/grid/ReportGridModel.h"
#include "core/entry/TableSaveError.h"
#include "support/FixtureYear.h"
#include "support/QueryRows.h"

#include <memory>

// A fixture year with the report tables of the entry window laid out on their grids, as the window has them
// before loading: each grid with the routines the window runs for it, its editors and its drawing. A year up to
// 2010, or old-version data, gives the nine tables of the through-2010 window.
struct EntryTableFixture : FixtureYear
{
    explicit EntryTableFixture(const QString &year = QStringLiteral("2015"), const QString &dataVersion = {})
        : FixtureYear(year)
    {
        tables = std::make_unique<EntryTables>(this->year(), year, dataVersion);
        tables->addColumnsAndLayOut();
    }

    // The tab of a table by its database table (from 2011 "tbl10" is 表七 on tab 6).
    static int tabOf(const QString &dbTable, ReportLayout layout = ReportLayout::Layout2011)
    {
        const QList<ReportTable> &all = ReportCatalog::tables(layout);
        for (int tab = 0; tab < all.size(); ++tab)
            if (all[tab].dbTable() == dbTable)
                return tab;
        return -1;
    }
    ReportGridModel &grid(int tab) { return tables->grid(tab); }
    ReportTableRoutines &routines(int tab) const { return tables->routines(tab); }

    // The grid of the table as the window shows it when opened again.
    std::unique_ptr<ReportGridModel> reopened(int tab) const
    {
        auto fresh = std::make_unique<ReportGridModel>();
        routines(tab).layout(*fresh);
        routines(tab).load(*fresh);
        return fresh;
    }
    // The table's message when saving fails with one, else an empty text.
    QString saveFailure(int tab)
    {
        try {
            routines(tab).save(grid(tab));
        } catch (const TableSaveError &e) {
            return e.text();
        }
        return {};
    }
    QStringList rows(const QString &sql) const { return queryRows(year(), sql); }

    std::unique_ptr<EntryTables> tables;
};
