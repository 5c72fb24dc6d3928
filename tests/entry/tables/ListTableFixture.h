#pragma once

#include "core/common/QzError.h"
#include "support/EntryTableFixture.h"

#include <QStringList>

// One list table of the entry window on a fresh year, laid out as the window has it.
struct ListTableFixture
{
    ListTableFixture(const QString &dbTable, const QString &year)
        : fixture(year), tab(EntryTableFixture::tabOf(dbTable)), table(fixture.tables->table(tab)),
          routines(&fixture.routines(tab)), grid(fixture.grid(tab))
    {
    }

    void sql(const QString &statement) const { fixture.sql(statement); }

    // The stored rows, each as its values joined by "|".
    QStringList rows(const QString &sql) const { return fixture.rows(sql); }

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

    QString saveError() { return fixture.saveFailure(tab); }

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

    EntryTableFixture fixture;
    int tab;
    const ReportTable &table;
    ReportTableRoutines *routines;
    ReportGridModel &grid;
};
