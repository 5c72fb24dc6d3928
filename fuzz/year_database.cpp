// A year database from outside, through 引入年度 and then every step that reads the year. The input is SQL text
// run on a copy of the template year database before it is imported; statements end with ";" at a line end, and
// one that fails is passed over. A first line "-- year 2009" names the year (2015 when none does, 2000 to 2100).
//
// A database the import refuses leaves the year as it was. One it takes must serve every later step: the start,
// the audit, the carry-forward into the next year with that year's load and save and its comparison with this
// one, and the entry window's load and save (what the save stored loads again as it was shown, without notes).
// The audit's statements read every amount and count of a list table's lines as the window shows it, and what
// each save stored passes the import's check again.
#include "FuzzSupport.h"

#include "core/audit/AuditResults.h"
#include "core/audit/AuditRun.h"
#include "core/audit/AuditScripts.h"
#include "core/audit/ComparisonRules.h"
#include "core/audit/LastYearComparison.h"
#include "core/audit/ListRuleSql.h"
#include "core/common/Currency.h"
#include "core/common/QzError.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/TfrmDM.h"
#include "core/data/YearBreakpoints.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableDescription.h"
#include "core/frame/AccountYears.h"
#include "core/frame/CarryForward.h"
#include "core/frame/ProgramValues.h"
#include "core/frame/YearImportCheck.h"
#include "core/frame/YearStart.h"
#include "core/grid/ReportGridModel.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sqlite3.h>

#include <memory>

namespace {
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        FuzzSupport::finding("setup", QStringLiteral("cannot read ") + path);
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzSupport::finding("setup", QStringLiteral("cannot write ") + path);
}

// The template year database as the build wrote it, read once.
const QByteArray &templateYear()
{
    static const QByteArray bytes = readFile(ProgramFolder::templateDatabase());
    return bytes;
}

// The statements may change the file and nothing else: no other database is attached (VACUUM INTO attaches
// its target), no pragma but those that shape the file, and every statement ends after a bounded number of steps.
int authorize(void *, int action, const char *first, const char *, const char *, const char *)
{
    if (action == SQLITE_ATTACH || action == SQLITE_DETACH)
        return SQLITE_DENY;
    if (action == SQLITE_PRAGMA) {
        static const QRegularExpression shaping(QStringLiteral(
            "^(writable_schema|user_version|application_id|encoding|page_size|auto_vacuum|legacy_alter_table|"
            "foreign_keys|secure_delete|cell_size_check|integrity_check|quick_check|table_info|table_xinfo|"
            "index_list|index_info)$"),
            QRegularExpression::CaseInsensitiveOption);
        return shaping.match(QString::fromUtf8(first)).hasMatch() ? SQLITE_OK : SQLITE_DENY;
    }
    return SQLITE_OK;
}

int progress(void *steps)
{
    return ++*static_cast<int *>(steps) > 20000;
}

void runStatements(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        FuzzSupport::finding("setup", QStringLiteral("cannot open ") + path);
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
    sqlite3_exec(db, "pragma max_page_count = 4096", nullptr, nullptr, nullptr);
    sqlite3_set_authorizer(db, authorize, nullptr);
    int steps = 0;
    sqlite3_progress_handler(db, 1000, progress, &steps);
    QString statement;
    for (const QString &line : sql.split(u'\n')) {
        statement += line + u'\n';
        if (!line.trimmed().endsWith(u';'))
            continue;
        steps = 0;
        sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
        statement.clear();
    }
    steps = 0;
    sqlite3_exec(db, statement.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (sqlite3_close(db) != SQLITE_OK)
        FuzzSupport::finding("setup", QStringLiteral("cannot close ") + path);
}

QString yearOf(const QString &sql)
{
    static const QRegularExpression named(QStringLiteral(R"(^-- year (\d{4})\s*(\n|$))"));
    const QRegularExpressionMatch m = named.match(sql);
    if (!m.hasMatch())
        return QStringLiteral("2015");
    const int year = m.captured(1).toInt();
    return year >= 2000 && year <= 2100 ? m.captured(1) : QString();
}

QString failure(const QzError &e)
{
    return e.details().isEmpty() ? e.text() : e.text() + u'\n' + e.details();
}

// Every cell of every grid, by table, row and column.
struct Cell
{
    QString place;
    QString text;
    bool inGap; // in a list table's row that the load left empty for a missing line number, which the save fills
                // (a computed line total there shows as 0)
};
QList<Cell> cellsOf(const EntryTables &tables)
{
    QList<Cell> all;
    for (int tab = 0; tab < tables.count(); ++tab) {
        const ReportGridModel &grid = tables.grid(tab);
        const bool list = tables.routines(tab).listDescription() != nullptr;
        for (int r = 0; r < grid.rowCount(); ++r) {
            bool empty = true;
            for (int c = 0; c < grid.columnCount(); ++c)
                empty = empty && FuzzSupport::sameCell(grid.cellText(c, r), QString());
            for (int c = 0; c < grid.columnCount(); ++c)
                all.append({QStringLiteral("%1 row %2 column %3").arg(tables.table(tab).dbTable()).arg(r).arg(c),
                            grid.cellText(c, r), list && empty});
        }
    }
    return all;
}

std::unique_ptr<EntryTables> openEntry(const DbConnection &db, const QString &year, const char *step)
{
    auto tables = std::make_unique<EntryTables>(db, year, gsDataVersion);
    try {
        tables->addColumnsAndLayOut();
    } catch (const QzError &e) {
        FuzzSupport::finding(step, failure(e));
    }
    return tables;
}

// What a save stored, as a file from outside: the import's check takes it.
void provesAgain(const QString &year, const char *step)
{
    const QString copy = QDir(FuzzSupport::start()).filePath(QStringLiteral("saved/QZ%1.mdb").arg(year));
    QFile::remove(copy);
    QFile::remove(copy + QStringLiteral("-journal"));
    writeFile(copy, readFile(ProgramFolder::yearDatabase(year)));
    try {
        YearImportCheck::prove(copy, year, ProgramFolder::yearDatabase(year));
    } catch (const QzError &e) {
        FuzzSupport::finding(step, QStringLiteral("the import refuses what the save stored: ") + failure(e));
    }
}

// The entry window's load, its save and the load of what it saved.
void entryRoundTrip(const DbConnection &db, const QString &year)
{
    const std::unique_ptr<EntryTables> first = openEntry(db, year, "entry layout");
    const EntryOutcome loaded = first->loadAll({});
    FuzzSupport::require(loaded.ok, "entry load", loaded.message + u'\n' + loaded.details);
    if (!first->canStore())
        return;
    const EntryOutcome saved = first->saveAll({});
    FuzzSupport::require(saved.ok, "entry save", saved.message + u'\n' + saved.details);
    const QList<Cell> shown = cellsOf(*first);
    provesAgain(year, "import of what the save stored");

    const std::unique_ptr<EntryTables> second = openEntry(db, year, "entry layout after save");
    const EntryOutcome reloaded = second->loadAll({});
    FuzzSupport::require(reloaded.ok, "entry load after save", reloaded.message + u'\n' + reloaded.details);
    FuzzSupport::require(reloaded.message.isEmpty(), "entry load after save",
                         QStringLiteral("what the save stored loads with notes: ") + reloaded.message);
    const QList<Cell> again = cellsOf(*second);
    FuzzSupport::require(shown.size() == again.size(), "entry load after save",
                         QStringLiteral("%1 cells saved, %2 loaded").arg(shown.size()).arg(again.size()));
    for (qsizetype i = 0; i < shown.size(); ++i)
        FuzzSupport::require(shown[i].place == again[i].place
                                 && (FuzzSupport::sameCell(shown[i].text, again[i].text)
                                     || shown[i].inGap),
                             "entry load after save",
                             QStringLiteral("%1 saved as “%2” loads as “%3”").arg(shown[i].place, shown[i].text, again[i].text));
}

// Every amount and count of a list table's lines as the audit's statements read it (a stored text stays a text
// there) and as the window shows it, in each table whose load has no note for the user.
void auditReadsAsTheWindow(const DbConnection &db, const QString &year)
{
    const std::unique_ptr<EntryTables> tables = openEntry(db, year, "entry layout");
    for (int tab = 0; tab < tables->count(); ++tab) {
        const ListTableDescription *desc = tables->routines(tab).listDescription();
        if (!desc)
            continue;
        ReportGridModel &grid = tables->grid(tab);
        try {
            if (!tables->routines(tab).load(grid).isEmpty())
                continue;
        } catch (const QzError &) {
            continue; // the entry window's round trip tells it
        }
        const QString table = tables->table(tab).dbTable();
        for (int c = 0; c < desc->columns.size() && c < grid.columnCount(); ++c) {
            const ListTableColumn &column = desc->columns[c];
            if (column.stored.isEmpty() || column.role != ListTableColumn::Role::Entered
                || column.sum == ListTableColumn::Sum::None)
                continue;
            Query q(db, QStringLiteral("select nLineID, typeof(%1), %2 from %3 where nLineID >= %4 order by nLineID")
                            .arg(column.stored, ListRuleSql::money(column.stored), table)
                            .arg(desc->firstLine() - desc->rowOffset()));
            while (q.next()) {
                const int row = q.value(0).toInt() + desc->rowOffset();
                if (row < desc->firstLine() || row >= grid.rowCount())
                    continue;
                const QString type = q.value(1).toString();
                const QString shown = grid.cellText(c, row);
                const Currency windowFigure = Currency::parse(shown).value_or(Currency());
                const bool number = type == u"integer" || type == u"real" || type == u"null";
                FuzzSupport::require(
                    number && Currency::fromDouble(q.value(2).toDouble()) == windowFigure, "audit's reading",
                    QStringLiteral("%1 line %2 %3: the window shows “%4”, the audit reads %5 %6")
                        .arg(table, q.value(0).toString(), column.stored, shown, type, q.value(2).toString()));
            }
        }
    }
}

void audit(const DbConnection &db, const QString &year)
{
    const ReportVariantTraits &traits = YearBreakpoints::traits(YearBreakpoints::variantOf(gsDataVersion, year));
    if (traits.auditRules == AuditRuleSet::None)
        return;
    const AuditRunContext context{db, traits, year, {}, {}};
    try {
        if (traits.auditRules == AuditRuleSet::AuditRules2010)
            AuditRun::run(context, AuditScripts::RunAudit2010(context));
        else
            AuditRun::run(context);
        AuditResults::failedRules(db);
    } catch (const QzError &e) {
        FuzzSupport::finding("audit", failure(e));
    }
}

void start(TfrmDM &dm, const QString &year, const char *step)
{
    ResetProgramValues();
    gsCurYear = year;
    try {
        YearStart::run(dm.ADOConYear);
    } catch (const QzError &e) {
        FuzzSupport::finding(step, failure(e));
    }
}

// The next year, new from the template, takes this year's closing balances and compares its opening figures
// with them.
void carryForward(TfrmDM &dm, const QString &year)
{
    const QString next = QString::number(year.toInt() + 1);
    writeFile(ProgramFolder::yearDatabase(next), templateYear());
    start(dm, next, "start of the next year");
    try {
        dm.ADOConLyear.open(ProgramFolder::yearDatabase(year));
        CarryForward::run(dm.ADOConLyear, dm.ADOConYear);
    } catch (const QzError &e) {
        FuzzSupport::finding("carry-forward", failure(e));
    }
    entryRoundTrip(dm.ADOConYear, next);
    const ReportVariantTraits &traits = YearBreakpoints::traits(YearBreakpoints::variantOf(gsDataVersion, next));
    if (traits.comparison == ComparisonVariant::None)
        return;
    try {
        LastYearComparison::run(ComparisonRules::of(traits.comparison), dm.ADOConLyear, dm.ADOConYear);
    } catch (const QzError &e) {
        FuzzSupport::finding("comparison with last year", failure(e));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QDir temporary(FuzzSupport::start());
    static TfrmDM dm;
    dm.ADOConYear.close();
    dm.ADOConLyear.close();

    const QString sql = QString::fromUtf8(FuzzSupport::bytes(data, size));
    const QString year = yearOf(sql);
    if (year.isEmpty())
        return 0;
    const QString next = QString::number(year.toInt() + 1);
    for (const QString &y : {year, next})
        QDir(ProgramFolder::yearFolder(y)).removeRecursively();
    // The year is there before the import, as the template made it.
    writeFile(ProgramFolder::yearDatabase(year), templateYear());
    const QString source = temporary.filePath(QStringLiteral("outside/QZ%1.mdb").arg(year));
    QFile::remove(source + QStringLiteral("-journal"));
    writeFile(source, templateYear());
    runStatements(source, sql);

    try {
        AccountYears::importYear(year, source, nullptr);
    } catch (const QzError &) {
        FuzzSupport::require(readFile(ProgramFolder::yearDatabase(year)) == templateYear(), "import",
                             QStringLiteral("a refused import changed the year"));
        return 0;
    }
    // The steps that read the year as it came in go first: the entry window's save rewrites it.
    start(dm, year, "start");
    if (YearBreakpoints::traits(YearBreakpoints::variantOf(gsDataVersion, year)).auditRules != AuditRuleSet::None)
        auditReadsAsTheWindow(dm.ADOConYear, year);
    audit(dm.ADOConYear, year);
    carryForward(dm, year);
    dm.ADOConLyear.close();
    start(dm, year, "start again");
    entryRoundTrip(dm.ADOConYear, year);
    return 0;
}
