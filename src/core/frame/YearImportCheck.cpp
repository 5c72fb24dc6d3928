#include "core/frame/YearImportCheck.h"

#include "core/common/QzError.h"
#include "core/common/TextRules.h"
#include "core/common/Dates.h"
#include "core/data/ColumnAdditions.h"
#include "core/data/DataVersion.h"
#include "core/data/DbConnection.h"
#include "core/data/Query.h"
#include "core/data/ReportCatalog.h"
#include "core/data/TableSchema.h"
#include "core/data/Transaction.h"
#include "core/entry/CellValues.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableRoutines.h"
#include "core/entry/ListTableRows.h"
#include "core/frame/YearOptions.h"
#include "core/grid/ReportGridModel.h"

#include <QDir>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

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

// A stored value in a message, cut short when long.
QString quoted(const QVariant &value)
{
    return QuotedStart(CellValues::storedText(value));
}

// How the user knows the tables, columns and cells of the year: by the entry window of the year, its tables laid
// out (and loaded, once the values are read); an auxiliary table by its caption. The database's own names follow
// in brackets for the unit's technician.
class YearNames
{
public:
    explicit YearNames(const EntryTables &tables) : m_tables(tables) {}

    const EntryTables &tables() const { return m_tables; }

    int tabOf(const QString &table) const
    {
        for (int tab = 0; tab < m_tables.count(); ++tab)
            if (m_tables.table(tab).dbTable().compare(table, Qt::CaseInsensitive) == 0)
                return tab;
        return -1;
    }
    // 表三, 单位信息表; a report table the year's layout lacks by its number in the other; else the database's name.
    QString tableCaption(const QString &table) const
    {
        if (const int tab = tabOf(table); tab >= 0)
            return m_tables.table(tab).tabCaption.trimmed();
        for (const ReportLayout layout : {ReportLayout::Layout2011, ReportLayout::Layout2010})
            for (const ReportTable &t : ReportCatalog::tables(layout))
                if (t.dbTable().compare(table, Qt::CaseInsensitive) == 0)
                    return t.reportName;
        const TableSchema *schema = TableSchema::find(table);
        return schema && !schema->caption().isEmpty() ? schema->caption() : table;
    }
    // "表三（tbl3）"
    QString table(const QString &table) const
    {
        const QString caption = tableCaption(table);
        return caption == table ? table : caption + QStringLiteral("（%1）").arg(table);
    }
    // The column where the layout shows it: a list table's by its heading and 栏次, a fixed form's by its cell.
    QString columnPlace(const QString &table, const QString &column) const
    {
        const int tab = tabOf(table);
        if (tab < 0)
            return {};
        const ReportTableRoutines &routines = m_tables.routines(tab);
        const ReportGridModel &grid = m_tables.grid(tab);
        if (const ListTableDescription *list = routines.listDescription()) {
            for (int c = 0; c < list->columns.size(); ++c)
                if (list->columns[c].stored.compare(column, Qt::CaseInsensitive) == 0)
                    return m_tables.routines(tab).listTable()->columnPlace(grid, c);
            return {};
        }
        if (const std::optional<QPoint> cell = routines.storedCell(column, 1))
            return routines.cellPlace(grid, cell->x(), cell->y());
        return {};
    }
    // "表三 国际旅费（栏次12）（tbl3.dIntViaticum）"
    QString column(const QString &table, const QString &column) const
    {
        const QString place = columnPlace(table, column);
        return tableCaption(table) + (place.isEmpty() ? QString() : u' ' + place)
               + QStringLiteral("（%1.%2）").arg(table, column);
    }
    // The cell of a stored value as the entry window names it ("表三 行次4（项目号“P4”） 国际旅费（栏次12）");
    // where it shows nowhere, the table, the line (or the record) and the column as far as the layout names them.
    QString cell(const QString &table, const QString &column, const QVariant &lineId, int record) const
    {
        const int tab = tabOf(table);
        bool whole = false;
        const int number = lineId.toInt(&whole);
        if (tab >= 0 && lineId.isValid() && whole)
            if (const std::optional<QPoint> at = m_tables.routines(tab).storedCell(column, number);
                at && at->y() < m_tables.grid(tab).rowCount())
                return m_tables.routines(tab).cellName(m_tables.grid(tab), at->x(), at->y());
        const QString line = lineId.isValid() ? QStringLiteral("行次%1").arg(quoted(lineId))
                                              : QStringLiteral("第 %1 条记录").arg(record);
        const QString place = columnPlace(table, column);
        return tableCaption(table) + u' ' + line + (place.isEmpty() ? QString() : u' ' + place);
    }

private:
    const EntryTables &m_tables;
};

// What the file lacks of a year database: whole tables first, then columns of the tables it has. The columns that
// the start-up upgrade adds count where the start will not run it for the file: every reader of the year reads
// them.
QString missingParts(const DbConnection &db, const YearNames &names, bool upgradedAtStart)
{
    QStringList tables, columns;
    for (const TableSchema &table : TableSchema::yearDatabase()) {
        QSet<QString> present;
        for (const QString &name : column0(db, QStringLiteral("select name from pragma_table_info(?)"), {table.name()}))
            present.insert(name.toLower());
        if (present.isEmpty()) {
            tables << names.table(table.name());
            continue;
        }
        for (const ColumnMetadata &column : table.columns()) {
            const bool required = column.origin == ColumnOrigin::Template
                                  || (column.origin == ColumnOrigin::StartUpgrade && !upgradedAtStart);
            if (required && !present.contains(column.name.toLower()))
                columns << names.column(table.name(), column.name);
        }
    }
    QStringList parts;
    if (!tables.isEmpty())
        parts << QStringLiteral("缺少数据表 ") + listed(tables);
    if (!columns.isEmpty())
        parts << QStringLiteral("缺少字段 ") + listed(columns);
    return parts.join(QStringLiteral("；"));
}

// The words of a table's statement outside its texts, quoted names and comments, in capitals.
QSet<QString> statementWords(const QString &sql)
{
    QSet<QString> words;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Past the closing character; a doubled quote stands for itself.
    const auto skipTo = [&](QChar close) {
        for (++i; i < n; ++i) {
            if (sql[i] != close)
                continue;
            if (close != u']' && i + 1 < n && sql[i + 1] == close) {
                ++i;
                continue;
            }
            ++i;
            return;
        }
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`') {
            skipTo(c);
        } else if (c == u'[') {
            skipTo(u']');
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype close = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = close < 0 ? n : close + 2;
        } else if (c.isLetter() || c == u'_') {
            const qsizetype begin = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$'))
                ++i;
            words.insert(sql.mid(begin, i - begin).toUpper());
        } else {
            ++i;
        }
    }
    return words;
}

// Whether the file holds the table itself in the template's form: a plain table with a rowid (every reader of a
// one-record table finds its record by it), each column of the template declared with its type, and no column
// with a constraint, a default or a collation, nor a unique index: the template has none, and any of them could
// refuse a save (a column that may not be empty) or store a value that no cell showed.
QString tableForms(const DbConnection &db, const YearNames &names)
{
    // The words that only a constraint or a collation puts into a table's statement.
    static const QStringList constraintWords{
        // NOT NULL, DEFAULT and PRIMARY KEY are told of their columns above.
        QStringLiteral("CHECK"), QStringLiteral("COLLATE"), QStringLiteral("REFERENCES"), QStringLiteral("UNIQUE"),
        QStringLiteral("CONSTRAINT")};
    QStringList forms, types, constraints;
    for (const TableSchema &table : TableSchema::yearDatabase()) {
        Query kind(db,
                   QStringLiteral("select type, wr, strict from pragma_table_list where schema = 'main' and name = ? "
                                  "collate nocase"),
                   {table.name()});
        if (kind.next()) {
            if (kind.value(0).toString() != QLatin1String("table") || kind.value(1).toInt() != 0)
                forms << names.table(table.name());
            else if (kind.value(2).toInt() != 0)
                constraints << QStringLiteral("%1 是严格类型（STRICT）的表").arg(names.table(table.name()));
        }
        Query columns(db,
                      QStringLiteral("select name, type, \"notnull\", dflt_value, pk, hidden from pragma_table_xinfo(?)"),
                      {table.name()});
        while (columns.next()) {
            const QString name = columns.value(0).toString();
            const ColumnMetadata *column = table.column(name);
            const QString declared = columns.value(1).toString();
            if (column && declared.compare(column->sqlType(), Qt::CaseInsensitive) != 0)
                types << QStringLiteral("%1 为 %2（应为 %3）")
                             .arg(names.column(table.name(), column->name),
                                  declared.isEmpty() ? QStringLiteral("无类型") : declared, column->sqlType());
            QStringList held;
            if (columns.value(2).toInt() != 0)
                held << QStringLiteral("不允许为空（NOT NULL）");
            if (!columns.value(3).isNull())
                held << QStringLiteral("带默认值 %1").arg(columns.value(3).toString().left(24));
            if (columns.value(4).toInt() != 0)
                held << QStringLiteral("是主键（PRIMARY KEY）");
            if (columns.value(5).toInt() != 0)
                held << QStringLiteral("由公式生成");
            if (!held.isEmpty())
                constraints << QStringLiteral("%1 %2").arg(names.column(table.name(), name), held.join(u'、'));
        }
        const QSet<QString> words = statementWords(
            Query::scalar(db, QStringLiteral("select sql from sqlite_master where type = 'table' and name = ? collate nocase"),
                          {table.name()})
                .toString());
        QStringList found;
        for (const QString &word : constraintWords)
            if (words.contains(word))
                found << word;
        if (!found.isEmpty())
            constraints << QStringLiteral("%1 的定义带有约束或排序规则（%2）").arg(names.table(table.name()), found.join(u' '));
        const QStringList unique =
            column0(db, QStringLiteral("select name from pragma_index_list(?) where \"unique\" <> 0"), {table.name()});
        if (!unique.isEmpty())
            constraints << QStringLiteral("%1 带有唯一索引 %2").arg(names.table(table.name()), listed(unique));
    }
    QStringList parts;
    if (!forms.isEmpty())
        parts << QStringLiteral("数据表 %1 不是带行号（rowid）的普通表").arg(listed(forms));
    if (!types.isEmpty())
        parts << QStringLiteral("字段类型不符：") + listed(types);
    if (!constraints.isEmpty())
        parts << QStringLiteral("表结构与年度数据库的模板不符：") + listed(constraints);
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

// Why the entry window, a print or the audit cannot take a stored value; empty when they can. A number beyond what
// a cell holds (or infinite) would be clamped or overflow; a text or blob among numbers reads as one figure in a
// window and as another in a statement of the database ("1,234.50" reads there as 1), and the program itself
// stores numbers only; a value whose cell text the save refuses would block every save of its table. A value the
// window takes in another form than the save writes (a date "2015/03/11", a fraction of a day, a blob among texts)
// would read alike in the window and otherwise in the audit's and the export's statements until the next save.
QString unusable(ColumnKind kind, const QVariant &value)
{
    if (kind == ColumnKind::Text) {
        // Texts are stored as texts; a text longer than a sheet's cell would be cut in every printout and export.
        if (!value.isNull() && value.typeId() == QMetaType::QByteArray)
            return QStringLiteral("是二进制数据而不是文字");
        if (const qsizetype length = value.toString().size(); length > CellValues::longestText)
            return QStringLiteral("有 %1 个字符，超过单元格能容纳的 %2 个字符").arg(length).arg(CellValues::longestText);
        return {};
    }
    if (kind == ColumnKind::Money || kind == ColumnKind::Count || kind == ColumnKind::Days) {
        if (!value.isNull() && value.typeId() == QMetaType::QString)
            return QStringLiteral("是文字而不是数字");
        if (!value.isNull() && value.typeId() == QMetaType::QByteArray)
            return QStringLiteral("是二进制数据而不是数字");
        bool number = false;
        const double d = value.toDouble(&number);
        if (CellValues::isBeyondAmount(value) || (number && !std::isfinite(d)))
            return QStringLiteral("超出单元格能容纳的范围");
    }
    if (!CellValues::storesAgain(kind, value))
        return kind == ColumnKind::Date ? QStringLiteral("不是日期") : QStringLiteral("不能保存");
    // The window reads other forms alike; the statements of the audit and the export read them otherwise.
    if (kind == ColumnKind::Date && !value.isNull()) {
        const QDate date = Dates::readText(value.toString()).value_or(QDate());
        const QString saved = Dates::toStored(date);
        if (value.typeId() != QMetaType::QString || value.toString() != saved)
            return QStringLiteral("不是程序保存的日期形式，程序会存为“%1”").arg(saved);
    }
    if ((kind == ColumnKind::Count || kind == ColumnKind::Days) && !value.isNull()) {
        const double d = value.toDouble();
        if (d != std::trunc(d)) {
            const QString shown = CellValues::shown(kind, value);
            return QStringLiteral("不是整数，程序会存为“%1”").arg(shown.isEmpty() ? QStringLiteral("0") : shown);
        }
    }
    return {};
}

// A list table's line numbers, as the program's save writes them: each a whole number from the total line (2) to
// the highest, each once, and no more records than the table has lines. The entry window would move a repeated or
// lower number to the table's end, where the audit and the export read it at its stored number.
QStringList lineNumberFindings(const DbConnection &db, const YearNames &names, const QString &table)
{
    QVariantList lineIds;
    QStringList unplaced;
    QSet<qlonglong> taken;
    for (Query q(db, QStringLiteral("select nLineID from %1 order by rowid").arg(table)); q.next();) {
        const QVariant lineId = q.value(0);
        lineIds << lineId;
        const bool whole = lineId.typeId() == QMetaType::LongLong || lineId.typeId() == QMetaType::Int;
        const QString place = QStringLiteral("%1 行次%2").arg(names.tableCaption(table), quoted(lineId));
        if (!whole || lineId.toLongLong() > ReportTable::highestLineNumber)
            unplaced << QStringLiteral("%1：行次不是 %2 以内的整数（%3.nLineID）")
                            .arg(place)
                            .arg(ReportTable::highestLineNumber)
                            .arg(table);
        else if (lineId.toLongLong() < 2)
            unplaced << QStringLiteral("%1：行次小于合计行的行次 2（%2.nLineID）").arg(place, table);
        else if (taken.contains(lineId.toLongLong()))
            unplaced << QStringLiteral("%1：行次重复（%2.nLineID）").arg(place, table);
        else
            taken.insert(lineId.toLongLong());
    }
    // Too many lines is said first: it is what the user must mend before any line number matters.
    // Told as the window tells it: the lines beside the total line.
    if (lineIds.size() - 1 > ListTableRows::mostLines)
        return QStringList{ListTableRows::limitText(names.table(table), lineIds.size() - 1)} + unplaced;
    return unplaced;
}

// The stored values that no window or reader of the year can take, each named by its cell (table, line and
// column): a list table's lines must lie within it, amounts and counts must be numbers that fit a cell, dates
// must be dates.
QStringList unusableValues(const DbConnection &db, const YearNames &names)
{
    QStringList found;
    for (const TableSchema &table : TableSchema::yearDatabase()) {
        QList<const ColumnMetadata *> checked;
        QStringList columns;
        QSet<QString> present;
        for (const QString &name : column0(db, QStringLiteral("select name from pragma_table_info(?)"), {table.name()}))
            present.insert(name.toLower());
        const bool numbered = present.contains(QStringLiteral("nlineid"));
        if (numbered && isListTable(table.name()))
            found << lineNumberFindings(db, names, table.name());
        for (const ColumnMetadata &column : table.columns())
            if (present.contains(column.name.toLower()) && column.kind != ColumnKind::Integer
                && column.kind != ColumnKind::YesNo) {
                checked << &column;
                columns << column.name;
            }
        if (checked.isEmpty())
            continue;
        Query q(db, QStringLiteral("select %1,%2 from %3 order by rowid")
                        .arg(numbered ? QStringLiteral("nLineID") : QStringLiteral("null"), columns.join(u','),
                             table.name()));
        for (int record = 1; q.next(); ++record) {
            const QVariant lineId = numbered ? q.value(0) : QVariant();
            for (int i = 0; i < checked.size(); ++i)
                if (const QString why = unusable(checked[i]->kind, q.value(i + 1)); !why.isEmpty())
                    found << QStringLiteral("%1：值%2%3（%4.%5）")
                                 .arg(names.cell(table.name(), checked[i]->name, lineId, record),
                                      quoted(q.value(i + 1)), why, table.name(), checked[i]->name);
        }
    }
    return found;
}

// The line totals and sums that the save of each loaded list table would store: none may pass what an amount holds.
QStringList totalsBeyond(const YearNames &names)
{
    QStringList found;
    const EntryTables &tables = names.tables();
    for (int tab = 0; tab < tables.count(); ++tab) {
        ListTableRoutines *list = tables.routines(tab).listTable();
        if (!list || !tables.isStored(tab))
            continue;
        if (const std::optional<QPoint> at = list->totalBeyondAmount(tables.grid(tab))) {
            const QString stored = list->listDescription()->columns.value(at->x()).stored;
            found << QStringLiteral("%1：按文件中的数据计算超出金额能容纳的范围，不能保存%2")
                         .arg(tables.routines(tab).cellName(tables.grid(tab), at->x(), at->y()),
                              stored.isEmpty() ? QString()
                                               : QStringLiteral("（%1.%2）").arg(tables.table(tab).dbTable(), stored));
        }
    }
    return found;
}

[[noreturn]] void refuseValues(const QString &shown, const QStringList &values)
{
    constexpr qsizetype valuesShown = 3;
    QString text = QStringLiteral("文件 %1 中有程序无法使用的数据：\n").arg(shown)
                   + QStringList(values.mid(0, valuesShown)).join(u'\n');
    if (values.size() > valuesShown)
        text += QStringLiteral("\n……共 %1 处").arg(values.size());
    throw QzError(text);
}
} // namespace

void YearImportCheck::prove(const QString &path, const QString &year, const QString &shownAs,
                            const Progress &progress)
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
    try {
        // The tables as the year's entry window lays them out, which name what the messages refer to; a file whose
        // tables cannot be laid out is named by what remains.
        const auto laidOut = [&](const QString &dataVersion) {
            auto tables = std::make_unique<EntryTables>(db, year, dataVersion);
            for (int tab = 0; tab < tables->count(); ++tab)
                try {
                    tables->routines(tab).layout(tables->grid(tab));
                } catch (const DbError &) {
                }
            return tables;
        };
        std::unique_ptr<EntryTables> tables = laidOut({});
        if (const QString missing = missingParts(db, YearNames(*tables), true); !missing.isEmpty())
            throw QzError(QStringLiteral("文件 %1 不是完整的年度数据库：%2").arg(shown, missing));
        // The options row says whether the start will upgrade the year, and how its tables are read.
        const QString dataVersion = YearOptions::read(db).dataVersion;
        const bool upgradedAtStart = DataVersion::runsStartUpgrade(dataVersion);
        if (!dataVersion.isEmpty())
            tables = laidOut(dataVersion);
        const YearNames names(*tables);
        if (const QString missing = missingParts(db, names, upgradedAtStart); !missing.isEmpty())
            throw QzError(QStringLiteral("文件 %1 不是完整的年度数据库：%2%3")
                              .arg(shown, missing,
                                   dataVersion.isEmpty()
                                       ? QStringLiteral("（文件中没有选项记录，程序启动时不会为它补充这些字段）")
                                       : QStringLiteral("（老版本数据，程序启动时不会为它补充这些字段）")));
        if (const QString forms = tableForms(db, names); !forms.isEmpty())
            throw QzError(QStringLiteral("文件 %1 的数据表与年度数据库不符：%2").arg(shown, forms));
        // The year as its entry window reads it, with the columns that the start and the window add: what that
        // adds goes again with the transaction. The loaded lines name the cells of what is refused.
        Transaction reading(db);
        if (upgradedAtStart)
            ColumnAdditions::addMissing(db, ColumnOrigin::StartUpgrade);
        tables->addColumnsAndLayOut();
        int read = 0;
        const auto tell = [&] {
            if (progress)
                progress(read, tables->count());
        };
        tell();
        if (const EntryOutcome loaded = tables->loadAll([&] {
                ++read;
                tell();
            });
            !loaded.ok)
            throw QzError(QStringLiteral("文件 %1 中的报表无法读取：%2").arg(shown, loaded.message), loaded.details);
        if (const QStringList values = unusableValues(db, names) + totalsBeyond(names); !values.isEmpty())
            refuseValues(shown, values);
    } catch (const DbError &e) {
        throw QzError(QStringLiteral("文件 %1 无法作为年度数据库读取：%2").arg(shown, e.text()), e.details());
    }
}
