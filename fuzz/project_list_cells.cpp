// The cells of a project list as the office reads them, through 追加导入项目信息 into a list table of a year.
// The input is text: its first line names the stored table and, after a blank, the year (2015 when none is
// given, 2000 to 2100); every further line is a row of the sheet, its cells parted by tabs. A cell is a text
// cell as written, a number cell when it begins with "#" (the number follows, any double: "1e308", "-inf",
// "nan"), a date cell when it begins with "@" (the office's day number follows, 1 being 1899-12-31, of the same
// range: a day no date is gives the cell no date), empty when empty.
//
// An import the table refuses leaves the grid as it was. An import it takes gives cells the editors could have
// been typed into, and what the save then stores loads again as the grid showed it.
#include "FuzzSupport.h"

#include "core/common/Currency.h"
#include "core/common/Dates.h"
#include "core/common/QzError.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/entry/CellValues.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ProjectListImport.h"
#include "core/frame/ProgramValues.h"
#include "core/grid/ReportGridModel.h"
#include "core/platform/SheetArea.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <map>
#include <memory>

namespace {
// A year made from the template with its entry document loaded, as the entry window has it open.
struct OpenYear
{
    explicit OpenYear(const QString &year) : db(QStringLiteral("fuzz") + year)
    {
        QDir().mkpath(ProgramFolder::yearFolder(year));
        const QString path = ProgramFolder::yearDatabase(year);
        if (!QFile::exists(path) && !QFile::copy(ProgramFolder::templateDatabase(), path))
            FuzzSupport::finding("setup", QStringLiteral("cannot copy the template to ") + path);
        db.open(path);
        tables = std::make_unique<EntryTables>(db, year, QString());
        tables->addColumnsAndLayOut();
        const EntryOutcome loaded = tables->loadAll({});
        if (!loaded.ok)
            FuzzSupport::finding("setup", loaded.message);
    }
    int tabOf(const QString &dbTable) const
    {
        for (int tab = 0; tab < tables->count(); ++tab)
            if (tables->table(tab).dbTable() == dbTable)
                return tab;
        return -1;
    }

    DbConnection db;
    std::unique_ptr<EntryTables> tables;
};

OpenYear &openYear(const QString &year)
{
    // Open until the process ends: closing them at exit would come after the database layer's own end.
    static auto *years = new std::map<QString, std::unique_ptr<OpenYear>>;
    auto &open = (*years)[year];
    if (!open)
        open = std::make_unique<OpenYear>(year);
    return *open;
}

SheetCell cellOf(const QString &written)
{
    SheetCell cell;
    if (written.isEmpty())
        return cell;
    bool ok = false;
    if (written.startsWith(u'#') || written.startsWith(u'@')) {
        // Any double a cell can hold, infinities and NaN included.
        const double number = written.mid(1).toDouble(&ok);
        if (ok) {
            cell.kind = SheetCell::Kind::Number;
            cell.number = number;
            cell.text = written.mid(1);
            if (written.startsWith(u'@')) {
                cell.isDate = true;
                cell.date = SheetCell::dayOf(QDate(1899, 12, 30), number); // as the office's reading gives it
                if (cell.date.isValid())
                    cell.text = cell.date.toString(QStringLiteral("yyyy/M/d"));
            }
            return cell;
        }
    }
    cell.kind = SheetCell::Kind::Text;
    cell.text = written;
    return cell;
}

SheetArea sheetOf(const QStringList &lines)
{
    QList<QList<SheetCell>> rows;
    qsizetype width = 0;
    for (const QString &line : lines) {
        QList<SheetCell> row;
        for (const QString &written : line.split(u'\t'))
            row << cellOf(written);
        width = std::max(width, row.size());
        rows << row;
    }
    // The office gives a rectangle: every row as wide as the widest.
    for (auto &row : rows)
        row.resize(width);
    return SheetArea(1, 1, rows);
}

QList<QStringList> rowsOf(const ReportGridModel &grid, int from)
{
    QList<QStringList> rows;
    for (int r = from; r < grid.rowCount(); ++r) {
        QStringList texts;
        for (int c = 0; c < grid.columnCount(); ++c)
            texts << grid.cellText(c, r);
        rows << texts;
    }
    return rows;
}

bool sameRows(const QList<QStringList> &shown, const QList<QStringList> &loaded)
{
    if (shown.size() != loaded.size())
        return false;
    for (qsizetype r = 0; r < shown.size(); ++r) {
        if (shown[r].size() != loaded[r].size())
            return false;
        for (qsizetype c = 0; c < shown[r].size(); ++c)
            if (!FuzzSupport::sameCell(shown[r][c], loaded[r][c]))
                return false;
    }
    return true;
}

QString shownRows(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << row.join(u'|');
    return lines.join(u'\n');
}

// Every imported amount or count is one its editor could have taken.
void typeable(const ListTableDescription &desc, const ReportGridModel &grid, int from)
{
    for (int c = 0; c < desc.columns.size() && c < grid.columnCount(); ++c) {
        const ProjectListImport::Kind kind = ProjectListImport::kindOf(desc.columns[c]);
        if (desc.columns[c].importHeading.isEmpty() || kind == ProjectListImport::Kind::Text
            || kind == ProjectListImport::Kind::Date)
            continue;
        const ColumnKind stored = kind == ProjectListImport::Kind::Money ? ColumnKind::Money : ColumnKind::Count;
        for (int r = from; r < grid.rowCount(); ++r) {
            const QString text = grid.cellText(c, r);
            const std::optional<Currency> value = Currency::parse(text);
            FuzzSupport::require(value && *value <= CellValues::largestTyped(stored)
                                     && *value >= -CellValues::largestTyped(stored),
                                 "import", QStringLiteral("imported “%1” cannot be typed (row %2, column %3)")
                                               .arg(text).arg(r).arg(c));
        }
    }
}

// Each cell read in each kind: what a cell takes is a value its editor could have been typed into and the save
// stores as shown.
void cellsReadAsTyped(const SheetArea &sheet)
{
    using ProjectListImport::Kind;
    for (int r = 1; r < sheet.rowCount(); ++r)
        for (int c = 0; c < sheet.columnCount(); ++c)
            for (const Kind kind : {Kind::Text, Kind::Date, Kind::Count, Kind::Money}) {
                const ProjectListImport::CellReading reading = ProjectListImport::read(sheet.at(r, c), kind);
                if (!reading.refusal.isEmpty() || reading.value.isEmpty() || kind == Kind::Text)
                    continue;
                bool sound = false;
                if (kind == Kind::Date) {
                    const std::optional<QDate> date = Dates::parseCell(reading.value);
                    sound = date && Dates::display(*date) == reading.value;
                } else {
                    // An amount as the grid shows it, a count as plain digits.
                    const Currency::Format form = kind == Kind::Money ? Currency::Format::Money
                                                                      : Currency::Format::Count;
                    const std::optional<Currency> amount = Currency::parse(reading.value);
                    const std::int64_t unitsPerWhole = Currency::fromInt(1).units();
                    sound = amount && *amount <= Currency::largestTyped(form)
                            && *amount >= -Currency::largestTyped(form)
                            && (kind == Kind::Money ? amount->format(form) == reading.value
                                                    : amount->units() % unitsPerWhole == 0
                                                          && QString::number(amount->units() / unitsPerWhole)
                                                                 == reading.value);
                }
                FuzzSupport::require(sound, "read", QStringLiteral("cell (%1, %2) read as kind %3 gives “%4”")
                                                        .arg(r).arg(c).arg(int(kind)).arg(reading.value));
            }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzSupport::start();
    QStringList lines = QString::fromUtf8(FuzzSupport::bytes(data, size)).split(u'\n');
    const QStringList head = lines.takeFirst().trimmed().split(u' ', Qt::SkipEmptyParts);
    if (head.isEmpty() || head.size() > 2)
        return 0;
    QString year = QStringLiteral("2015");
    if (head.size() == 2) {
        bool ok = false;
        const int number = head[1].toInt(&ok);
        if (!ok || number < 2000 || number > 2100)
            return 0;
        year = QString::number(number);
    }
    OpenYear &open = openYear(year);
    const int tab = open.tabOf(head[0]);
    if (tab < 0 || !open.tables->routines(tab).listDescription()
        || !open.tables->routines(tab).listDescription()->importsProjectList())
        return 0;
    const ListTableDescription &desc = *open.tables->routines(tab).listDescription();
    ReportGridModel &grid = open.tables->grid(tab);
    open.tables->routines(tab).load(grid);
    const int first = grid.rowCount();
    const QList<QStringList> before = rowsOf(grid, 0);

    const SheetArea sheet = sheetOf(lines);
    cellsReadAsTyped(sheet);
    try {
        open.tables->appendProjectList(tab, sheet);
    } catch (const QzError &e) {
        FuzzSupport::require(rowsOf(grid, 0) == before, "import",
                             QStringLiteral("a refused import changed the grid: ") + e.text());
        return 0;
    }
    typeable(desc, grid, first);

    // The save, and the load of what it stored, in a transaction that is rolled back: the next input finds the
    // year as it was.
    const QList<QStringList> imported = rowsOf(grid, 0);
    Query::exec(open.db, QStringLiteral("savepoint fuzz"));
    try {
        open.tables->routines(tab).save(grid);
    } catch (const QzError &e) {
        FuzzSupport::finding("save", QStringLiteral("an accepted import cannot be saved: %1\n%2\n%3")
                                         .arg(e.text(), e.details(), shownRows(imported)));
    }
    ReportGridModel reloaded;
    open.tables->routines(tab).layout(reloaded);
    const LoadNotes notes = open.tables->routines(tab).load(reloaded);
    Query::exec(open.db, QStringLiteral("rollback to fuzz"));
    Query::exec(open.db, QStringLiteral("release fuzz"));
    FuzzSupport::require(notes.isEmpty(), "load after save",
                         QStringLiteral("what the save stored loads with notes, first at row %1 column %2: %3")
                             .arg(notes.value(0).row)
                             .arg(notes.value(0).column)
                             .arg(notes.value(0).stored));
    FuzzSupport::require(sameRows(imported, rowsOf(reloaded, 0)), "load after save",
                         QStringLiteral("what the save stored loads otherwise:\n%1\nloads as\n%2")
                             .arg(shownRows(imported), shownRows(rowsOf(reloaded, 0))));
    return 0;
}
