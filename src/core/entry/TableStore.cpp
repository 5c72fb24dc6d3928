#include "core/entry/TableStore.h"

#include "core/common/Dates.h"
#include "core/common/QzError.h"
#include "core/data/OneRecordTable.h"
#include "core/data/Query.h"
#include "core/data/ReportTable.h"
#include "core/entry/CellValues.h"
#include "core/entry/ListTableRows.h"
#include "core/grid/ReportGridModel.h"
#include "core/entry/TableSaveError.h"

#include <QSet>
#include <QStringList>

#include <cmath>

namespace {

QString columnList(const QList<StoredField> &fields)
{
    QStringList names;
    for (const StoredField &f : fields)
        names << f.column;
    return names.join(QLatin1Char(','));
}

// What the next save stores from a cell text.
std::optional<QVariant> storedAgain(const StoredField &f, const QString &text)
{
    if (f.storedAs)
        return f.storedAs(text);
    return CellValues::stored(f.kind, text);
}

// A stored number as the save would compare it; none for a text that is no number, NaN and Inf.
std::optional<double> storedNumber(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        const std::optional<Currency> amount = Currency::parse(value.toString());
        return amount ? std::optional<double>(amount->toDouble()) : std::nullopt;
    }
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Whether the next save stores again, from the cell, the value as it was loaded.
bool showsAsStored(const StoredField &f, const QVariant &stored, const QVariant &again)
{
    if (stored.isNull())
        return true;
    if (f.kind == ColumnKind::Date)
        return stored.typeId() == QMetaType::QString;
    // Amounts are read to four decimals: what lies below them (a sum's rounding noise) is no change.
    const std::optional<double> before = storedNumber(stored);
    return before && std::fabs(again.toDouble() - *before) <= 0.00005;
}

void noteIfChanged(LoadNotes &notes, const StoredField &f, const QVariant &stored, const QString &shown, int row)
{
    if (f.kind == ColumnKind::Text || f.column == QLatin1String("nLineID"))
        return;
    const std::optional<QVariant> again = storedAgain(f, shown);
    // A text the save refuses (a date that is none) shows as it stands, so that it never changes unseen; the user
    // is told that the table cannot be saved until it is changed.
    if (!again) {
        notes.push_back(
            {row, f.gridColumn, CellValues::storedText(stored), shown, {}, LoadNote::Cause::CannotStore, f.kind});
        return;
    }
    // A text or blob among numbers reads as a number here and otherwise in a statement of the database: it is
    // always noted, even where it shows as the number it spells.
    const bool text = f.kind != ColumnKind::Date && !stored.isNull()
                      && (stored.typeId() == QMetaType::QString || stored.typeId() == QMetaType::QByteArray);
    if (!text && showsAsStored(f, stored, *again))
        return;
    const LoadNote::Cause cause = text                               ? LoadNote::Cause::StoredAsText
                                  : CellValues::isBeyondAmount(stored) ? LoadNote::Cause::BeyondCell
                                                                       : LoadNote::Cause::ShownOtherwise;
    notes.push_back({row, f.gridColumn, CellValues::storedText(stored), shown, CellValues::storedText(*again), cause,
                     f.kind});
}

// A stored line number, when the table can place a line there: a whole number from the total line (2) to the
// highest line number a list table holds.
std::optional<int> placeableLine(const QVariant &stored)
{
    const auto placeable = [](auto number) { return number >= 2 && number <= ReportTable::highestLineNumber; };
    if (stored.typeId() == QMetaType::Double) {
        const double d = stored.toDouble();
        if (!placeable(d) || d != std::floor(d))
            return std::nullopt;
        return int(d);
    }
    bool ok = false;
    const qint64 number = stored.toLongLong(&ok);
    if (!ok || !placeable(number))
        return std::nullopt;
    return int(number);
}

QVariantList valuesOf(const QList<StoredField> &fields, const ReportGridModel &grid, int row, const QString &failure)
{
    QVariantList values;
    for (const StoredField &f : fields) {
        const int cellRow = row < 0 ? f.gridRow : row;
        const QString text = f.gridColumn == StoredField::NoCell ? QString() : grid.cellText(f.gridColumn, cellRow);
        const std::optional<QVariant> value = storedAgain(f, text);
        if (!value)
            throw TableSaveError(failure, TableSaveError::unstorable(f.gridColumn, cellRow, text,
                                                                     CellValues::whyNotStored(f.kind, text)));
        values << *value;
    }
    return values;
}

// The table's own message, then why: the file that could not be written, or what the database refused.
[[noreturn]] void saveFailed(const QString &failure, const DbError &e)
{
    throw TableSaveError(failure + u'\n' + e.text());
}

QString insertStatement(const QString &table, const QList<StoredField> &fields)
{
    QStringList marks(fields.size() + 1, QStringLiteral("?"));
    return QStringLiteral("insert into %1 (nLineID,%2) values (%3)")
        .arg(table, columnList(fields), marks.join(QLatin1Char(',')));
}

void insertRecord(const DbConnection &db, const QString &table, const QList<StoredField> &fields, int lineId,
                  const QVariantList &values, const QString &failure)
{
    try {
        Query::exec(db, insertStatement(table, fields), QVariantList{lineId} + values);
    } catch (const DbError &e) {
        saveFailed(failure, e);
    }
}

QString shownText(const StoredField &field, const QVariant &value)
{
    if (field.showsEmptyDate && field.kind == ColumnKind::Date && !value.isNull()) {
        const std::optional<QDate> date = Dates::readText(value.toString());
        if (date)
            return date->toString(Dates::displayFormat);
    }
    return CellValues::shown(field.kind, value);
}

// Writes one record into a grid row; a shown line number is the row's own.
void putLine(const QList<StoredField> &fields, const QVariantList &values, int row, int rowOffset,
             ReportGridModel &grid, LoadNotes &notes)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (fields[i].gridColumn == StoredField::NoCell)
            continue;
        const QVariant value = fields[i].column == QLatin1String("nLineID") ? QVariant(row - rowOffset) : values[i];
        const QString text = shownText(fields[i], value);
        noteIfChanged(notes, fields[i], value, text, row);
        grid.setCellText(fields[i].gridColumn, row, text);
    }
}

} // namespace

LoadNotes TableStore::loadFixedForm(const DbConnection &db, const QString &table, const QList<StoredField> &fields,
                                    ReportGridModel &grid)
{
    LoadNotes notes;
    Query q(db, OneRecordTable::select(columnList(fields), table));
    if (!q.next())
        return notes;
    for (int i = 0; i < fields.size(); ++i) {
        const StoredField &f = fields[i];
        if (f.gridColumn == StoredField::NoCell)
            continue;
        QString text;
        if (f.shownAs && f.kind == ColumnKind::Money) {
            const Currency value = CellValues::amountOf(f.kind, q.value(i));
            text = value.isZero() ? QString() : value.format(*f.shownAs);
        } else {
            text = CellValues::shown(f.kind, q.value(i));
        }
        noteIfChanged(notes, f, q.value(i), text, f.gridRow);
        grid.setCellText(f.gridColumn, f.gridRow, text);
    }
    return notes;
}

void TableStore::saveFixedForm(const DbConnection &db, const ReportTable &table, const QList<StoredField> &fields,
                               const ReportGridModel &grid)
{
    const QString name = table.dbTable();
    const bool hasRecord = Query(db, QStringLiteral("select 1 from %1").arg(name)).next();
    if (!hasRecord) {
        insertRecord(db, name, fields, 1, valuesOf(fields, grid, -1, insertFailure(table)),
                     insertFailure(table));
        return;
    }
    // Every cell is read before anything is written: a refused text leaves the table as it was.
    const QVariantList values = valuesOf(fields, grid, -1, updateFailure(table));
    QStringList sets;
    for (const StoredField &f : fields)
        sets << f.column + QStringLiteral("=?");
    try {
        OneRecordTable::keepAlone(db, name);
        Query::exec(db, QStringLiteral("update %1 set %2 where nLineID=1").arg(name, sets.join(',')), values);
    } catch (const DbError &e) {
        saveFailed(updateFailure(table), e);
    }
}

QList<int> TableStore::placedLines(const QVariantList &lineIds)
{
    // A record numbered above the header rows, over a line already placed or beyond the table would be lost on
    // the next save or make a grid of its number's size: it goes after the last line.
    QList<int> lines(lineIds.size(), 0);
    QSet<int> taken;
    QList<qsizetype> extra;
    int last = 2;
    for (qsizetype i = 0; i < lineIds.size(); ++i) {
        const std::optional<int> line = placeableLine(lineIds[i]);
        if (!line || taken.contains(*line)) {
            extra << i;
            continue;
        }
        taken.insert(*line);
        lines[i] = *line;
        last = std::max(last, *line);
    }
    for (const qsizetype i : std::as_const(extra))
        lines[i] = ++last;
    return lines;
}

LoadNotes TableStore::loadListTable(const DbConnection &db, const QString &table, const QList<StoredField> &fields,
                                    int rowOffset, ReportGridModel &grid)
{
    LoadNotes notes;
    Query q(db, QStringLiteral("select nLineID,%1 from %2 order by nLineID").arg(columnList(fields), table));
    int lineNumberColumn = 0;
    for (const StoredField &f : fields)
        if (f.column == QLatin1String("nLineID") && f.gridColumn != StoredField::NoCell)
            lineNumberColumn = f.gridColumn;
    QVariantList lineIds;
    QList<QVariantList> records;
    while (q.next()) {
        lineIds << q.value(0);
        QVariantList values;
        for (int i = 0; i < fields.size(); ++i)
            values << q.value(i + 1);
        records << values;
    }
    const QList<int> lines = placedLines(lineIds);
    int lastLine = 0;
    // The lines in their places first, then those that go last, each showing the number the next save gives it.
    for (const bool moved : {false, true})
        for (qsizetype i = 0; i < records.size(); ++i) {
            if ((placeableLine(lineIds[i]) != lines[i]) != moved)
                continue;
            const int row = lines[i] + rowOffset;
            putLine(fields, records[i], row, rowOffset, grid, notes);
            lastLine = std::max(lastLine, lines[i]);
            // Past the highest line number the table is told of as a whole.
            if (moved && lines[i] <= ReportTable::highestLineNumber) {
                const QString number = QString::number(lines[i]);
                notes.push_back({row, lineNumberColumn, CellValues::storedText(lineIds[i]), number, number,
                                 LoadNote::Cause::LineMoved, ColumnKind::Integer});
            }
        }
    if (lastLine > 0)
        grid.setRowCount(lastLine + rowOffset + 1);
    if (lastLine > ReportTable::highestLineNumber)
        notes.push_back({ReportTable::highestLineNumber + rowOffset + 1, lineNumberColumn,
                         QString::number(lastLine - 2), {}, {}, LoadNote::Cause::BeyondTable, ColumnKind::Integer});
    return notes;
}

LoadNotes TableStore::loadCountedListTable(const DbConnection &db, const QString &table,
                                           const QList<StoredField> &fields, int rowOffset, ReportGridModel &grid)
{
    LoadNotes notes;
    Query q(db, QStringLiteral("select %1 from %2 order by nLineID").arg(columnList(fields), table));
    int row = rowOffset + 2;
    while (q.next()) {
        QVariantList values;
        for (int i = 0; i < fields.size(); ++i)
            values << q.value(i);
        putLine(fields, values, row++, rowOffset, grid, notes);
    }
    if (row > rowOffset + 2)
        grid.setRowCount(row);
    return notes;
}

void TableStore::replaceListTable(const DbConnection &db, const ReportTable &table, const QList<StoredField> &fields,
                                  int totalRow, const ReportGridModel &grid)
{
    const QString name = table.dbTable();
    const QString failure = insertFailure(table);
    if (const int lines = grid.rowCount() - totalRow - 1; lines > ListTableRows::mostLines)
        throw TableSaveError(failure + u'\n' + ListTableRows::beyondLimitText(table.reportName, lines) + u'。');
    Query::exec(db, QStringLiteral("delete from %1").arg(name));
    const int rowOffset = totalRow - 2;
    // One statement prepared for every line.
    const QString sql = insertStatement(name, fields);
    std::optional<Query> insert;
    for (int row = totalRow; row < grid.rowCount(); ++row) {
        const QVariantList values = QVariantList{row - rowOffset} + valuesOf(fields, grid, row, failure);
        try {
            if (insert)
                insert->execAgain(values);
            else
                insert.emplace(db, sql, values);
        } catch (const DbError &e) {
            saveFailed(failure, e);
        }
    }
}

QString TableStore::insertFailure(const ReportTable &table)
{
    return QStringLiteral("保存表%1数据失败！").arg(table.reportNumber);
}

QString TableStore::updateFailure(const ReportTable &table)
{
    return QStringLiteral("更新表%1数据失败！").arg(table.reportNumber);
}
