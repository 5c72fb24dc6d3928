/*
 * Turns compact descriptions into the cell, column and sheet records of the templates, and derives
 * a list table's select from the columns its sheets name. A column built by field has no position
 * until listSheet numbers it.
 */
#include "core/output/SheetDescriptions.h"

#include "core/data/ReportCatalog.h"

QString SheetDescriptions::storageTable(ReportLayout layout, ReportTableId id)
{
    const int index = ReportCatalog::indexOf(layout, id);
    return index < 0 ? QString() : ReportCatalog::tables(layout).at(index).dbTable();
}

QList<FixedCell> SheetDescriptions::cells(const char *pairs, ValueForm form)
{
    const QStringList words = QString::fromLatin1(pairs).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<FixedCell> cells;
    // A last word without a partner is dropped.
    for (qsizetype i = 0; i + 1 < words.size(); i += 2)
        cells << FixedCell{words[i], words[i + 1], form};
    return cells;
}

ListSheet SheetDescriptions::listSheet(int sheet, int rowBase, int insertOffset, int trailingRows, QList<ListColumn> columns)
{
    // Overwrites the 0 left by field: the first column gets 1, the third 3.
    for (qsizetype i = 0; i < columns.size(); ++i)
        columns[i].column = int(i + 1);
    return {sheet, rowBase, insertOffset, trailingRows, std::move(columns)};
}

ListColumn SheetDescriptions::field(const char *name, ValueForm form, int fitBytes)
{
    return field(QString::fromLatin1(name), form, fitBytes);
}

ListColumn SheetDescriptions::field(const QString &name, ValueForm form, int fitBytes)
{
    return {0, name, form, fitBytes};
}

ListSheets SheetDescriptions::listTable(const QString &table, bool headedWhenEmpty, QList<ListSheet> sheets,
                                        const QStringList &unwritten)
{
    // A field shared by two sheets, or written twice on one as nLineID can be, is selected once,
    // at its first place.
    QStringList fields;
    for (const ListSheet &sheet : sheets)
        for (const ListColumn &column : sheet.columns)
            if (!fields.contains(column.field))
                fields << column.field;
    fields << unwritten;
    return {QStringLiteral("select %1 from %2 order by nLineID").arg(fields.join(QLatin1Char(',')), table), headedWhenEmpty,
            std::move(sheets)};
}
