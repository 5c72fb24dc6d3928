// Writes the databases of the installation into the program folder's data/ from the SQL sources:
//   make-databases <data dir> <system.sql> <model sql>...
// The system database is written only when it does not exist yet (it holds the user's years); the template year
// database is rebuilt every time, through a temporary file, so a failed build leaves the previous one. The template
// database's rule rows come from the program's own table of rule texts, which the year upgrade reads as well.
#include "core/data/AuditRuleTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

// Statements end with ";" at the end of a line; lines starting with "--" are comments.
QStringList statementsOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw QStringLiteral("cannot read %1").arg(path);
    QStringList result;
    QString current;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1String("--")))
            continue;
        current += line + QLatin1Char('\n');
        if (t.endsWith(QLatin1Char(';'))) {
            result << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        result << current.trimmed();
    return result;
}

void insertRuleRows(QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("insert into tblAuditing (nLineID, sRelation, sPosition, bError) values (?, ?, '', 0)")))
        throw QStringLiteral("tblAuditing: %1").arg(q.lastError().text());
    for (const AuditRuleText &rule : AuditRuleTexts::all()) {
        q.addBindValue(rule.lineId);
        q.addBindValue(QString::fromUtf8(rule.text));
        if (!q.exec())
            throw QStringLiteral("tblAuditing, rule %1: %2").arg(rule.lineId).arg(q.lastError().text());
    }
}

void build(const QString &target, const QStringList &sources, bool withRules)
{
    const QString temp = target + QStringLiteral(".building");
    QFile::remove(temp);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
        db.setDatabaseName(temp);
        if (!db.open())
            throw QStringLiteral("cannot create %1: %2").arg(temp, db.lastError().text());
        db.transaction();
        for (const QString &source : sources) {
            for (const QString &sql : statementsOf(source)) {
                QSqlQuery q(db);
                if (!q.exec(sql))
                    throw QStringLiteral("%1: %2\n%3").arg(source, q.lastError().text(), sql);
            }
        }
        if (withRules)
            insertRuleRows(db);
        if (!db.commit())
            throw QStringLiteral("cannot commit %1").arg(temp);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
    QFile::remove(target);
    if (!QFile::rename(temp, target))
        throw QStringLiteral("cannot rename %1 to %2").arg(temp, target);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: make-databases <data dir> <system.sql> <model sql>...\n");
        return 2;
    }
    try {
        const QDir data(args[0]);
        if (!data.mkpath(QStringLiteral(".")))
            throw QStringLiteral("cannot create %1").arg(args[0]);
        const QString system = data.filePath(QStringLiteral("QZSystem.mdb"));
        if (!QFile::exists(system))
            build(system, {args[1]}, false);
        build(data.filePath(QStringLiteral("NQZModel.mdb")), args.mid(2), true);
    } catch (const QString &why) {
        std::fprintf(stderr, "make-databases: %s\n", qPrintable(why));
        return 1;
    }
    return 0;
}
