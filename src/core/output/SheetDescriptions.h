#pragma once

#include "core/output/ListSheets.h"

#include <QStringList>

// The small builders the templates' sheet descriptions are written with.
namespace SheetDescriptions {
// A list sheet whose columns are written from A on without a gap, in the order given.
ListSheet listSheet(int sheet, int rowBase, int insertOffset, int trailingRows, QList<ListColumn> columns);
ListColumn field(const char *name, ValueForm form, int fitBytes = 0);
// A list table's sheets and its select: every field its sheets write, then those read and never written.
ListSheets listTable(const QString &table, bool headedWhenEmpty, QList<ListSheet> sheets, const QStringList &unwritten = {});
}
