#pragma once

#include "core/entry/ListTableColumn.h"

// Shorthands the list-table descriptions write their columns with.
namespace ListColumns {
using Align = CellStyle::Align;
using Form = CellStyle::Form;
using Role = ListTableColumn::Role;
using Sum = ListTableColumn::Sum;

// 行次: "行次" over its 栏次 "1", the line number in each line.
inline ListTableColumn lineNumber(QStringList captions = {QStringLiteral("行次"), QStringLiteral("1")}, int width = 40)
{
    return {.role = Role::LineNumber, .captions = std::move(captions), .width = width, .align = Align::Center};
}

// 项目号: the first entered column, headed "栏次" in the 栏次 row and "合计" in the total line.
inline ListTableColumn projectNumber(const char *stored, int width)
{
    return {.captions = {QStringLiteral("项目号"), QStringLiteral("栏次")},
            .stored = QString::fromLatin1(stored),
            .width = width,
            .editor = edNormal,
            .align = Align::Center,
            .totalText = QStringLiteral("合计")};
}

inline ListTableColumn text(const char *caption, const char *stored, int width, Align align = Align::Left)
{
    return {.captions = {QString::fromUtf8(caption)},
            .numbered = true,
            .stored = QString::fromLatin1(stored),
            .width = width,
            .editor = edNormal,
            .align = align};
}

// 项目类别: one of the table's fixed project types, picked from a list.
inline ListTableColumn projectType(int width, QStringList types)
{
    ListTableColumn c = text("项目类别", "sProjectType", width, Align::Center);
    c.editor = edComboList;
    c.choices = std::move(types);
    return c;
}

// A date column; the second of a pair shares the first one's caption.
inline ListTableColumn date(const char *caption, const char *stored, int width)
{
    ListTableColumn c{.captions = {QString::fromUtf8(caption)},
                 .numbered = *caption != '\0',
                 .stored = QString::fromLatin1(stored),
                 .width = width,
                 .editor = edDateEdit,
                 .align = Align::Center};
    if (!c.numbered)
        c.captions.clear();
    return c;
}

// The width of an amount column: its total line shows the largest sum an amount holds, "-92,233,720,368,547.76",
// whole in the grids' font.
constexpr int amountWidth = 140;

// A typed amount, summed in the total line and drawn "#,##0.00" in the data lines.
inline ListTableColumn amount(const char *caption, const char *stored, bool inLineTotal = false)
{
    return {.captions = {QString::fromUtf8(caption)},
            .numbered = true,
            .stored = QString::fromLatin1(stored),
            .width = amountWidth,
            .editor = edFloatEditBtn,
            .align = Align::Right,
            .lineForm = Form::Money,
            .inLineTotal = inLineTotal,
            .sum = Sum::Amount};
}

// A typed head count or number of days, summed as a whole number in the total line.
inline ListTableColumn count(const char *caption, const char *stored, int width, EditorKind editor, Form lineForm,
                        Form totalForm = Form::AsTyped)
{
    return {.captions = {QString::fromUtf8(caption)},
            .numbered = true,
            .stored = QString::fromLatin1(stored),
            .width = width,
            .editor = editor,
            .align = Align::Right,
            .lineForm = lineForm,
            .totalForm = totalForm,
            .sum = Sum::Count};
}

// The sum of the line's columns marked inLineTotal, summed in the total line too.
inline ListTableColumn lineTotal(const char *caption, const char *stored, Form totalForm = Form::AsTyped)
{
    return {.role = Role::LineTotal,
            .captions = {QString::fromUtf8(caption)},
            .numbered = true,
            .stored = QString::fromLatin1(stored),
            .width = amountWidth,
            .align = Align::Right,
            .lineForm = Form::Money,
            .totalForm = totalForm,
            .sum = Sum::Amount};
}

// The column as a project-list workbook heads it.
inline ListTableColumn imported(const char *heading, ListTableColumn c)
{
    c.importHeading = QString::fromUtf8(heading);
    return c;
}
}
