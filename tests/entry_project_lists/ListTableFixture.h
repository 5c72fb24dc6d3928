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

// One list table of the entry window on a fresh year: its routines from the factory and its grid, laid out.
struct ListTableFixture
{
    ListTableFixture(const QString &dbTable, const QString &year)
        : fixture(year),
          table(*ReportCatalog::byDbTable(ReportLayout::Layout2011, dbTable)),
          routines(EntryTableFactory::make(
              {table, YearBreakpoints::traits(QString(), year.toInt()), year.toInt(), fixture.year()}))
    {
        grid.setStyler([this](int c, int r, CellStyle &s) { routines->style(grid, c, r, s); });
        routines->layout(grid);
    }

    void sql(const QString &statement) const { fixture.sql(statement); }

    // The stored rows, each as its values joined by "|".
    QStringList rows(const QString &sql) const
    {
        return queryRows(fixture.year(), sql);
    }

    // Column texts of one grid row.
    QStringList row(int r, int from, int to) const
    {
        QStringList texts;
        for (int c = from; c <= to; ++c)
            texts << grid.cellText(c, r);
        return texts;
    }

    // Writes the texts into a row, from column `from` on; the grid grows to hold it.
    void fill(int r, int from, const QStringList &texts)
    {
        if (grid.rowCount() <= r)
            grid.setRowCount(r + 1);
        for (int i = 0; i < texts.size(); ++i)
            grid.setCellText(from + i, r, texts[i]);
    }

    QString saveError()
    {
        try {
            routines->save(grid);
        } catch (const TableSaveError &e) {
            return e.text();
        }
        return {};
    }

    // What a cell offers and how it is drawn.
    struct CellCase
    {
        int column;
        int row;
        bool editable;
        EditorKind kind;
        std::optional<quint32> fill;
        CellStyle::Align align;
    };
    // The cells that differ from what the table gives them, as "column,row".
    QStringList cellsDiffering(const QList<CellCase> &cases) const
    {
        QStringList differing;
        for (const CellCase &c : cases) {
            const CellEditor e = routines->editor(grid, c.column, c.row);
            const CellStyle s = grid.cellStyle(c.column, c.row);
            if (e.editable != c.editable || e.kind != c.kind || s.fill != c.fill || s.align != c.align)
                differing << QStringLiteral("%1,%2").arg(c.column).arg(c.row);
        }
        return differing;
    }

    bool recomputeThrows()
    {
        try {
            routines->recompute(grid);
        } catch (const QzError &) {
            return true;
        }
        return false;
    }

    YearFixture fixture;
    const ReportTable &table;
    std::unique_ptr<ReportTableRoutines> routines;
    ReportGridModel grid;
};
