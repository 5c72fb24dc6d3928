#include "core/frame/YearImportCheck.h"

#include "core/common/QzError.h"
#include "core/data/DbConnection.h"
#include "core/data/Query.h"
#include "core/data/ReportCatalog.h"
#include "core/data/TableSchema.h"
#include "core/entry/CellValues.h"
#include "core/entry/TableStore.h"

#include <QDir>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
constexpr qsizetype namesShown = 8;

QString listed(const QStringList &names)
{
    QString text = names.mid(0, namesShown).join(QStringLiteral("、"));
    if (names.size() > namesShown)
        text += QStringLiteral(" 等 %1 项").arg(names.size());
    return text;
}

QStringList column0(const DbConnection &db, const QString &sql, const QVariantList &params = {})
{
    QStringList values;
    Query q(db, sql, params);
    while (q.next())
        values << q.value(0).toString();
    return values;
}

// What the file lacks of a year database: whole tables first, then columns of the tables it has.
QString missingParts(const DbConnection &db)
{
    QStringList tables, columns;
    for (const TableSchema &table : TableSchema::yearDatabase()) {
        QSet<QString> present;
        for (const QString &name : column0(db, QStringLiteral("select name from pragma_table_info(?)"), {table.name()}))
            present.insert(name.toLower());
        if (present.isEmpty()) {
            tables << table.name();
            continue;
        }
        for (const ColumnMetadata &column : table.columns())
            if (column.origin == ColumnOrigin::Template && !present.contains(column.name.toLower()))
                columns << table.name() + QLatin1Char('.') + column.name;
    }
    QStringList parts;
    if (!tables.isEmpty())
        parts << QStringLiteral("缺少数据表 ") + listed(tables);
    if (!columns.isEmpty())
        parts << QStringLiteral("缺少字段 ") + listed(columns);
    return parts.join(QStringLiteral("；"));
}
// Whether the file holds the table itself in the template's form: a plain table with a rowid (every reader of a
// one-record table finds its record by it), each column of the template declared with its type.
QString tableForms(const DbConnection &db)
{
    QStringList forms, types;
    for (const TableSchema &table : TableSchema::yearDatabase()) {
        Query kind(db, QStringLiteral("select type, wr from pragma_table_list where schema = 'main' and name = ? "
                                      "collate nocase"),
                   {table.name()});
        if (kind.next() && (kind.value(0).toString() != QLatin1String("table") || kind.value(1).toInt() != 0))
            forms << table.name();
        Query columns(db, QStringLiteral("select name, type from pragma_table_info(?)"), {table.name()});
        while (columns.next()) {
            const ColumnMetadata *column = table.column(columns.value(0).toString());
            const QString declared = columns.value(1).toString();
            if (column && declared.compare(column->sqlType(), Qt::CaseInsensitive) != 0)
                types << QStringLiteral("%1.%2 为 %3（应为 %4）")
                             .arg(table.name(), column->name, declared.isEmpty() ? QStringLiteral("无类型") : declared,
                                  column->sqlType());
        }
    }
    QStringList parts;
    if (!forms.isEmpty())
        parts << QStringLiteral("数据表 %1 不是带行号（rowid）的普通表").arg(listed(forms));
    if (!types.isEmpty())
        parts << QStringLiteral("字段类型不符：") + listed(types);
    return parts.join(QStringLiteral("；"));
}

bool isListTable(const QString &name)
{
    for (const ReportLayout layout : {ReportLayout::Layout2010, ReportLayout::Layout2011})
        for (const ReportTable &table : ReportCatalog::tables(layout))
            if (table.storage == StorageKind::ListTable && table.dbTable().compare(name, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// A stored value in a message, cut short when long.
QString quoted(const QVariant &value)
{
    constexpr qsizetype longest = 24;
    const QString text = CellValues::storedText(value);
    return u'“' + (text.size() > longest ? text.left(longest) + QStringLiteral("…") : text) + u'”';
}

// Why the entry window, a print or the audit cannot take a stored value; empty when they can. A number beyond what
// a cell holds (or infinite) would be clamped or overflow; a text that is no number in a column of numbers reads
// as 0 in one place and as a text in another; a value whose cell text the save refuses would block every save of
// its table.
QString unusable(ColumnKind kind, const QVariant &value)
{
    if (kind == ColumnKind::Money || kind == ColumnKind::Count || kind == ColumnKind::Days) {
        // A text that reads as no number would read as 0 here and compare as a text in the audit's statements.
        if (value.typeId() == QMetaType::QString)
            return Currency::parse(value.toString()) ? QString() : QStringLiteral("不是数字");
        bool number = false;
        const double d = value.toDouble(&number);
        if (CellValues::isBeyondAmount(value) || (number && !std::isfinite(d)))
            return QStringLiteral("超出单元格能容纳的范围");
    }
    if (!CellValues::storesAgain(kind, value))
        return kind == ColumnKind::Date ? QStringLiteral("不是日期") : QStringLiteral("不能保存");
    return {};
}

// Whether the entry window can place every line of a list table within the table, as its load places them: more
// records than lines, or line numbers that repeat or lie below the total line, which the load puts after the last
// line, past the highest line number.
QStringList beyondTable(const DbConnection &db, const QString &table)
{
    QVariantList lineIds;
    for (Query q(db, QStringLiteral("select nLineID from %1 order by nLineID").arg(table)); q.next();)
        lineIds << q.value(0);
    if (lineIds.size() > ReportTable::highestLineNumber - 1)
        return {QStringLiteral("数据表 %1 有 %2 行（含合计行），超过表中能容纳的 %3 行")
                    .arg(table)
                    .arg(lineIds.size())
                    .arg(ReportTable::highestLineNumber - 1)};
    const QList<int> lines = TableStore::placedLines(lineIds);
    const int last = lines.isEmpty() ? 0 : *std::max_element(lines.cbegin(), lines.cend());
    if (last > ReportTable::highestLineNumber)
        return {QStringLiteral("数据表 %1 有行号重复或小于 2 的行，排到表末后行号到 %2，超过 %3")
                    .arg(table)
                    .arg(last)
                    .arg(ReportTable::highestLineNumber)};
    return {};
}

// The stored values that no window or reader of the year can take, each named by its table, line and column: a
// list table's line numbers must place every line within the table, amounts and counts must fit a cell, dates must
// be dates.
QStringList unusableValues(const DbConnection &db)
{
    QStringList found;
    for (const TableSchema &table : TableSchema::yearDatabase()) {
        QList<const ColumnMetadata *> checked;
        QStringList names;
        QSet<QString> present;
        for (const QString &name : column0(db, QStringLiteral("select name from pragma_table_info(?)"), {table.name()}))
            present.insert(name.toLower());
        const bool numbered = present.contains(QStringLiteral("nlineid"));
        for (const ColumnMetadata &column : table.columns())
            if (present.contains(column.name.toLower()) && column.kind != ColumnKind::Text
                && column.kind != ColumnKind::Integer && column.kind != ColumnKind::YesNo) {
                checked << &column;
                names << column.name;
            }
        const bool list = numbered && isListTable(table.name());
        if (checked.isEmpty() && !list)
            continue;
        if (list)
            found << beyondTable(db, table.name());
        Query q(db, QStringLiteral("select %1%2 from %3 order by rowid")
                        .arg(numbered ? QStringLiteral("nLineID") : QStringLiteral("null"),
                             names.isEmpty() ? QString() : u',' + names.join(u','), table.name()));
        for (int record = 1; q.next(); ++record) {
            const QVariant lineId = q.value(0);
            const QString line = numbered ? QStringLiteral("数据表 %1 行号 %2").arg(table.name(), quoted(lineId))
                                          : QStringLiteral("数据表 %1 第 %2 条记录").arg(table.name()).arg(record);
            if (list) {
                const bool whole = lineId.typeId() == QMetaType::LongLong || lineId.typeId() == QMetaType::Int;
                if (!whole || lineId.toLongLong() > ReportTable::highestLineNumber)
                    found << QStringLiteral("%1：行号不是 %2 以内的整数").arg(line).arg(ReportTable::highestLineNumber);
            }
            for (int i = 0; i < checked.size(); ++i)
                if (const QString why = unusable(checked[i]->kind, q.value(i + 1)); !why.isEmpty())
                    found << QStringLiteral("%1 的字段 %2：值%3%4").arg(line, checked[i]->name, quoted(q.value(i + 1)), why);
        }
    }
    return found;
}
} // namespace

void YearImportCheck::prove(const QString &path, const QString &shownAs)
{
    const QString shown = QDir::toNativeSeparators(shownAs);
    DbConnection db(QStringLiteral("YearImportCheck"));
    try {
        db.open(path);
        Query::exec(db, QStringLiteral("pragma journal_mode=delete"));
    } catch (const DbFileError &e) {
        throw QzError(QStringLiteral("文件 %1 不是年度数据库：%2").arg(shown, e.reason()));
    } catch (const DbError &) {
        throw QzError(QStringLiteral("文件 %1 不是年度数据库").arg(shown));
    }
    // The check's own findings are SQLite's English: the user is told how many there are.
    QStringList problems;
    try {
        problems = column0(db, QStringLiteral("pragma integrity_check"));
    } catch (const DbError &) {
        problems << QString();
    }
    if (problems != QStringList{QStringLiteral("ok")})
        throw QzError(QStringLiteral("文件 %1 已损坏：完整性检查发现 %2 处问题").arg(shown).arg(problems.size()));
    const QStringList code = column0(db, QStringLiteral("select type || ' ' || name from sqlite_master "
                                                        "where type in ('trigger', 'view') order by type, name"));
    if (!code.isEmpty())
        throw QzError(QStringLiteral("文件 %1 含有触发器或视图，不能引入：%2").arg(shown, listed(code)));
    if (const QString missing = missingParts(db); !missing.isEmpty())
        throw QzError(QStringLiteral("文件 %1 不是完整的年度数据库：%2").arg(shown, missing));
    if (const QString forms = tableForms(db); !forms.isEmpty())
        throw QzError(QStringLiteral("文件 %1 的数据表与年度数据库不符：%2").arg(shown, forms));
    if (const QStringList values = unusableValues(db); !values.isEmpty()) {
        constexpr qsizetype valuesShown = 3;
        QString text = QStringLiteral("文件 %1 中有程序无法使用的数据：\n").arg(shown)
                       + QStringList(values.mid(0, valuesShown)).join(u'\n');
        if (values.size() > valuesShown)
            text += QStringLiteral("\n……共 %1 处").arg(values.size());
        throw QzError(text);
    }
}
