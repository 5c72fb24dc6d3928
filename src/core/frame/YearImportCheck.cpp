#include "core/frame/YearImportCheck.h"

#include "core/common/QzError.h"
#include "core/data/DbConnection.h"
#include "core/data/Query.h"
#include "core/data/TableSchema.h"

#include <QDir>
#include <QSet>
#include <QStringList>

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
}
