#pragma once

#include "core/data/ReportTableId.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <utility>

class DbConnection;

// The list sheets of every report template as a reader of the printed forms sees them, written out apart from
// the sheet descriptions they check: where the lines start, what stays below them, which field each column
// shows and which texts fit their row.
enum class ListTemplate {
    Later,      // the templates from 2011
    Layout2010, // NModel.xlt
    OldVersion, // Model.xlt
};

struct ExpectedListSheet
{
    ListTemplate kind;
    int sheet;
    ReportTableId table;
    QString dbTable;
    bool headed;           // an empty table still gets its unit caption (the later templates)
    int rowBase;           // line N stands in row N + rowBase
    int trailingRows;      // template rows deleted below the lines
    int keptRows;          // empty rows kept below the lines
    bool lineNumberAsText; // column A shows the stored text of nLineID, "0" included
    QStringList columns;   // the fields of the columns from A on; to 2013 in the later templates
    QStringList daysColumns; // from 2014, where they differ
    QList<std::pair<QString, int>> fits; // field, bytes beyond which its row fits

    // The columns the year's template shows.
    const QStringList &columnsIn(int year) const { return year >= 2014 && !daysColumns.isEmpty() ? daysColumns : columns; }
    // Every field a line of the table can show in the template's years.
    const QStringList &allColumns() const { return daysColumns.isEmpty() ? columns : daysColumns; }
    QByteArray templateName() const;
};

const QList<ExpectedListSheet> &expectedListSheets();
const ExpectedListSheet &expectedListSheet(ListTemplate kind, int sheet);

QStringList fields(const char *list);
bool isMoney(const QString &field);
bool isCount(const QString &field);
// A value of its own for each field of a line (index: the field's place among allColumns()), dated in a year
// the template serves.
QVariant storedValue(const ExpectedListSheet &s, const QString &field, int line, int index);
// What a money or count cell then holds as a number, any other as its text.
QVariant shownValue(const QString &field, const QVariant &stored);
// Every field of the line with a value of its own.
QVariantMap fullLine(const ExpectedListSheet &s, int line);
// Chinese characters of two GBK bytes each, and one letter for an odd count.
QString bytesOfText(int bytes);
// A line of 表九 (tbl8) with the same text as both names and both reasons.
QVariantMap currentAccountTexts(const QString &text);
// The text writes into a row and the row fits among the calls of a fill, in their order: "text 7 2", "fitRows 7 1".
QStringList rowTextsAndFits(const QStringList &calls, int row);
// Stores a line: nLineID and the given values, the rest left NULL.
void storeLine(const DbConnection &database, const QString &table, int line, const QVariantMap &values);
