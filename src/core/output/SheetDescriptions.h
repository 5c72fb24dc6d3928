#pragma once

#include "core/data/ReportLayout.h"
#include "core/data/ReportTableId.h"
#include "core/output/FixedSheet.h"
#include "core/output/ListSheets.h"

#include <QStringList>

// The small builders the templates' sheet descriptions are written with.
namespace SheetDescriptions {
// The stored table of a report table of the layout, as the catalogue has it; empty for a table the layout lacks.
QString storageTable(ReportLayout layout, ReportTableId id);
// Cells of a one-record sheet from "field cell" pairs separated by blanks ("E0 C7 E1 C8"), written in the order
// given, all in one form.
QList<FixedCell> cells(const char *pairs, ValueForm form);
// A list sheet whose columns are written from A on without a gap, in the order given.
ListSheet listSheet(int sheet, int rowBase, int insertOffset, int trailingRows, QList<ListColumn> columns);
ListColumn field(const char *name, ValueForm form, int fitBytes = 0);
ListColumn field(const QString &name, ValueForm form, int fitBytes = 0);
// A list table's sheets and its select: every field its sheets write, then those read and never written.
ListSheets listTable(const QString &table, bool headedWhenEmpty, QList<ListSheet> sheets, const QStringList &unwritten = {});
}
