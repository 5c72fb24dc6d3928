#pragma once

#include "core/grid/CellStyle.h"
#include "core/grid/EditorKind.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

// One grid column of a list table as its description gives it: what it shows above the total line, where it is
// stored, how the user types into it and how it is drawn, and what the recompute does with it.
struct ListTableColumn
{
    enum class Role {
        LineNumber, // the line's 行次, stored as its nLineID
        Entered,    // typed in every data line
        LineTotal,  // the sum of the line's columns marked inLineTotal
    };
    // How the total line sums the column over the data lines.
    enum class Sum { None, Amount, Count };

    Role role = Role::Entered;
    // The texts of the rows above the total line, top down; an empty text leaves its cell alone (the parts of a
    // merged caption). When numbered, the last of those rows (栏次) shows the next number of the table instead.
    QStringList captions = {};
    bool numbered = false;
    QString stored = {};   // the database column; empty for a column that is not stored
    int width = 0;    // 0: the grid's default width
    std::optional<EditorKind> editor = {}; // in the data lines; none: read-only
    // What a list editor offers. The project types are fixed values: 表十一 sums by them and the audit rules
    // compare them, so a line of any other type counts nowhere.
    QStringList choices = {};
    CellStyle::Align align = CellStyle::Align::Left;
    CellStyle::Form lineForm = CellStyle::Form::AsTyped;
    CellStyle::Form totalForm = CellStyle::Form::AsTyped;
    bool inLineTotal = false;
    Sum sum = Sum::None;
    QString totalText = {}; // fixed text of the total line, written again before every save ("合计")
    bool showsEmptyDate = false; // a loaded 1900-01-01 shows as that date, not as an empty cell
    // A value the table stores in its own form, made from the cell text (loading ignores it).
    std::function<QVariant(const QString &text)> storedAs = {};
    // The heading of the column in a project-list workbook; empty: the import leaves the column empty.
    QString importHeading = {};
};
