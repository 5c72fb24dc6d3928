// Opens the 2011-onward entry window offscreen on a 2015 year with 500, 2,000 and 8,000 lines in each list table
// (or the line count given, up to the 65,533 a list table holds)
// (表三 to 表九) and every one-record table filled, and times what a user of a large year waits for, each figure
// against a baseline that does the least work for the same result:
//   opening        one plain select of every line into texts; beside it, the window built on a year without lines
//                  plus that select
//   saving         the same rows deleted and inserted with one prepared statement per table, in one transaction
//   keystroke      the edited line's total worked out and the column sums moved by what the cell changed; its
//                  goal is its own time, under 2 ms and the same at every size
//   check          one pass over the cells the check's rules read, each tested as its rule tests it and no
//                  more: a blank test without copies, dates read as the check reads them, texts searched
//   插行 / 删行     the same row inserted or removed in the grid's own model, holding the same cells with no view
//                  on it, and the line numbers written; for 删行 also the removed line's amounts taken off the
//                  column sums; each of the four timed with the caches emptied first
//   升序 / 降序     the same partition sort of the rows in memory, each row's GBK key made once; each sort of
//                  the program and of its baseline on the same freshly shuffled lines, cold, the median of five
// 插行 and 删行 act on the first data line of 表三, selected in its first column that is not frozen. Each size runs
// in a process of its own (the program started again with the line count), so that the memory it reports after
// opening is its own; the memory without lines comes from one more process that opens a year without lines.
#include "core/common/Currency.h"
#include "core/common/Dates.h"
#include "core/common/Gbk.h"
#include "core/common/TextRules.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/ReportCatalog.h"
#include "core/data/TableSchema.h"
#include "core/data/TfrmDM.h"
#include "core/data/YearBreakpoints.h"
#include "core/entry/CellAmount.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ListTableRows.h"
#include "core/grid/ReportGridModel.h"
#include "core/entry/TableDescriptions.h"
#include "core/frame/ProgramValues.h"
#include "ui/common/AppSetup.h"
#include "ui/common/ReportGrid.h"
#include "ui/common/UiSeams.h"
#include "ui/entry/TfrmInReport.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

const QString year = QStringLiteral("2015");
const QString dataVersion = QStringLiteral("新版本数据");
const QStringList listTables{QStringLiteral("tbl3"), QStringLiteral("tbl4"), QStringLiteral("tbl5"), QStringLiteral("tbl6"),
                             QStringLiteral("tbl10"), QStringLiteral("tbl7"), QStringLiteral("tbl8")};
const QStringList recordTables{QStringLiteral("tbl1"), QStringLiteral("tbl2"), QStringLiteral("tbl9"), QStringLiteral("tbl11")};
constexpr int expertCostsTab = 2; // 表三

// Texts a unit would type.
const QStringList surnames{"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴", "徐", "孙", "胡", "朱", "高", "欧阳"};
const QStringList givenNames{"建国", "晓明", "丽华", "志强", "秀英", "海燕", "文博", "静怡", "国栋", "雪梅", "卫东", "思远"};
const QStringList foreignNames{"约翰·史密斯", "汉斯·穆勒", "山田太郎", "玛丽·杜邦", "伊万·彼得罗夫", "金敏俊", "卡洛斯·加西亚"};
const QStringList countries{"德国", "美国", "日本", "法国", "俄罗斯", "韩国", "英国", "加拿大", "澳大利亚", "意大利", "以色列"};
const QStringList places{"北京市", "上海市", "江苏省", "广东省", "四川省", "湖北省", "陕西省", "辽宁省", "浙江省"};
const QStringList subjects{"新能源汽车电池", "现代农业节水灌溉", "精密数控机床", "生物医药研发", "智慧城市交通", "海洋环境监测",
                           "中医药国际化", "高端装备制造", "职业教育师资", "文物保护修复"};
const QStringList kinds{"技术合作", "人才培训", "专家咨询", "联合研究", "示范推广"};

template <typename T>
const T &pick(const QList<T> &list, int n)
{
    return list[n % list.size()];
}

// The project types the table's type column offers in the year; none for a table without one.
QStringList projectTypes(const QString &table)
{
    const ReportTable *t = nullptr;
    for (const ReportTable &candidate : ReportCatalog::tables(ReportLayout::Layout2011))
        if (candidate.dbTable() == table)
            t = &candidate;
    const TableDescriptions::Description description =
        TableDescriptions::of(*t, YearBreakpoints::traits({}, YearBreakpoints::yearNumber(year)));
    if (const auto *list = std::get_if<ListTableDescription>(&description))
        for (const ListTableColumn &c : list->columns)
            if (c.stored == QLatin1String("sProjectType"))
                return c.choices;
    return {};
}

QString textFor(const QString &table, const QString &column, int line)
{
    if (column == QLatin1String("sProjectID"))
        return QStringLiteral("%1-%2").arg(year).arg(line * 7919 % 9973 % 10000, 4, 10, QLatin1Char('0'));
    if (column == QLatin1String("sProjectName"))
        return pick(places, line) + pick(subjects, line / 3) + pick(kinds, line / 7) + QStringLiteral("项目");
    if (column == QLatin1String("sProjectType")) {
        const QStringList types = projectTypes(table);
        if (!types.isEmpty())
            return pick(types, line / 5);
    }
    if (column == QLatin1String("sExpertName"))
        return line % 4 == 0 ? pick(foreignNames, line) : pick(surnames, line) + pick(givenNames, line / 16);
    if (column == QLatin1String("sExpertCountry"))
        return pick(countries, line);
    if (column == QLatin1String("sUnitName"))
        return pick(places, line / 2) + pick(subjects, line) + QStringLiteral("研究院");
    if (column == QLatin1String("sProjectContent"))
        return QStringLiteral("开展") + pick(subjects, line) + QStringLiteral("方面的") + pick(kinds, line)
               + QStringLiteral("，邀请外国专家来华指导");
    return pick(subjects, line + column.size());
}

// A line's stay: the first day of it in the year, and its days.
QDate stayBegins(int line)
{
    return QDate(2015, 1, 1).addDays(line * 37 % 300);
}

int stayDays(int line)
{
    return line % 30 + 1;
}

QVariant valueFor(const QString &table, const ColumnMetadata &column, int line)
{
    switch (column.kind) {
    case ColumnKind::Integer:
        return line % 5 + 1;
    case ColumnKind::YesNo:
        return line % 2;
    case ColumnKind::Count:
        return line % 9 + 1;
    case ColumnKind::Days:
        return stayDays(line);
    case ColumnKind::Money:
        // 表十 keeps its counts of units and experts (E0-E13) in money columns: a unit stores whole numbers there.
        if (table == QLatin1String("tbl9") && column.name.mid(1).toInt() < 14)
            return (line + column.name.size()) % 40 + 1;
        return double((qint64(line) * 104729 + column.name.size() * 7907) % 9000000 + 100000) / 100.0;
    case ColumnKind::Date: {
        const QDate begin = stayBegins(line);
        const bool ends = column.name.endsWith(QLatin1String("End"));
        return (ends ? begin.addDays(stayDays(line) - 1) : begin).toString(QStringLiteral("yyyy-MM-dd"));
    }
    case ColumnKind::Text:
        return textFor(table, column.name, line);
    }
    return {};
}

void insertRow(const DbConnection &db, const QString &table, int line)
{
    QStringList names;
    QVariantList values;
    for (const ColumnMetadata &column : TableSchema::find(table)->columns()) {
        names << column.name;
        values << (column.name == QLatin1String("nLineID") ? QVariant(line) : valueFor(table, column, line));
    }
    Query::exec(db, QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(table, names.join(QLatin1Char(',')),
                             QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                values);
}

// A year database made from the installation's template: every one-record table full, `lines` lines in each list
// table with their line totals and the total line as the window would store them.
void makeYear(const QString &path, int lines)
{
    QFile::copy(ProgramFolder::templateDatabase(), path);
    DbConnection db(QStringLiteral("make"));
    db.open(path);
    db.database().transaction();
    for (const QString &table : recordTables) {
        Query::exec(db, QStringLiteral("delete from %1").arg(table));
        insertRow(db, table, 1);
    }
    for (const QString &table : listTables) {
        Query::exec(db, QStringLiteral("delete from %1").arg(table));
        for (int line = 3; line < 3 + lines; ++line)
            insertRow(db, table, line);
    }
    // The line totals and the total line, from the descriptions the window runs.
    const EntryTables tables(db, year, dataVersion);
    for (int tab = 0; tab < tables.count(); ++tab) {
        const ListTableDescription *list = tables.routines(tab).listDescription();
        if (!list || lines == 0)
            continue;
        const QString table = tables.table(tab).dbTable();
        QStringList addends;
        QString total;
        for (const ListTableColumn &c : list->columns) {
            if (c.inLineTotal)
                addends << QStringLiteral("coalesce(%1, 0)").arg(c.stored);
            if (c.role == ListTableColumn::Role::LineTotal)
                total = c.stored;
        }
        if (!total.isEmpty())
            Query::exec(db, QStringLiteral("update %1 set %2 = round(%3, 2)").arg(table, total, addends.join('+')));
        QStringList names{QStringLiteral("nLineID")};
        QStringList values{QStringLiteral("2")};
        for (const ListTableColumn &c : list->columns) {
            if (c.stored.isEmpty() || c.role == ListTableColumn::Role::LineNumber)
                continue;
            names << c.stored;
            if (c.sum != ListTableColumn::Sum::None)
                values << QStringLiteral("sum(%1)").arg(c.stored);
            else
                values << QStringLiteral("'%1'").arg(c.totalText);
        }
        Query::exec(db, QStringLiteral("insert into %1 (%2) select %3 from %1 where nLineID > 2")
                            .arg(table, names.join(','), values.join(',')));
    }
    db.database().commit();
}

// Kilobytes of a line of /proc/self/status.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The fastest of a few runs; prepare runs before each, untimed.
double fastest(int runs, const std::function<void()> &work, const std::function<void()> &prepare = {})
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        best = std::min(best, msOf(work));
    }
    return best;
}

// Writes through more memory than the caches hold, so that what runs next finds none of its data there.
void evictCaches()
{
    static std::vector<char> buffer(std::size_t(96) << 20);
    static char round = 0;
    ++round;
    for (std::size_t i = 0; i < buffer.size(); i += 64)
        buffer[i] = round;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

struct Figure
{
    const char *name;
    double measured;
    double baseline;
    double goal;            // the ratio it should stay within; 0: none, the time is the goal
    double limitMs = 0;     // and, where given, the absolute time
};

// The name padded to a width in columns, a CJK character taking two.
QByteArray padded(const char *name, int width)
{
    const QString text = QString::fromUtf8(name);
    int columns = 0;
    for (QChar c : text)
        columns += c.unicode() >= 0x1100 ? 2 : 1;
    return (text + QString(std::max(width - columns, 0), QLatin1Char(' '))).toUtf8();
}

void printFigures(int lines, const QList<Figure> &figures)
{
    std::printf("%d lines in each list table\n", lines);
    std::printf("  %s %12s %12s %7s %6s\n", padded("", 44).constData(), "measured", "baseline", "ratio", "goal");
    for (const Figure &f : figures) {
        const double ratio = f.measured / std::max(f.baseline, 0.001);
        const bool met = (f.goal <= 0 || ratio <= f.goal) && (f.limitMs <= 0 || f.measured < f.limitMs);
        const QByteArray goal = f.goal > 0 ? QByteArray::number(f.goal, 'f', 0) + 'x' : QByteArray("-");
        std::printf("  %s %9.2f ms %9.2f ms %7.1f %6s%s %s\n", padded(f.name, 44).constData(), f.measured, f.baseline, ratio,
                    goal.constData(), f.limitMs > 0 ? QStringLiteral(" <%1 ms").arg(f.limitMs).toUtf8().constData() : "",
                    met ? "" : "  OVER");
    }
}

// Every line of the list tables as texts, as a plain select gives them.
QList<QStringList> selectAllLines(const DbConnection &db)
{
    QList<QStringList> rows;
    for (const QString &table : listTables) {
        QSqlQuery q(db.database());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select * from %1 order by nLineID").arg(table));
        const int columns = q.record().count();
        while (q.next()) {
            QStringList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row << q.value(c).toString();
            rows << row;
        }
    }
    return rows;
}

struct StoredRows
{
    QString table;
    QStringList columns;
    QList<QVariantList> rows;
};

QList<StoredRows> readStoredTables(const DbConnection &db)
{
    QList<StoredRows> tables;
    for (const QString &table : recordTables + listTables) {
        StoredRows t{table, {}, {}};
        QSqlQuery q(db.database());
        q.setForwardOnly(true);
        q.exec(QStringLiteral("select * from %1").arg(table));
        for (int c = 0; c < q.record().count(); ++c)
            t.columns << q.record().fieldName(c);
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < t.columns.size(); ++c)
                row << q.value(c);
            t.rows << row;
        }
        tables << t;
    }
    return tables;
}

void rewriteStoredTables(const DbConnection &db, const QList<StoredRows> &tables)
{
    QSqlDatabase sql = db.database();
    sql.transaction();
    for (const StoredRows &t : tables) {
        QSqlQuery remove(sql);
        remove.exec(QStringLiteral("delete from %1").arg(t.table));
        QSqlQuery insert(sql);
        insert.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                           .arg(t.table, t.columns.join(','), QStringList(t.columns.size(), QStringLiteral("?")).join(',')));
        for (const QVariantList &row : t.rows) {
            for (int c = 0; c < row.size(); ++c)
                insert.bindValue(c, row[c]);
            insert.exec();
        }
    }
    sql.commit();
}

class Bench
{
public:
    explicit Bench(int lines) : m_lines(lines) {}

    int run()
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("data/") + year);
        const QDir built(ProgramFolder::dataFolder());
        for (const QString &file : built.entryList(QDir::Files))
            QFile::copy(built.filePath(file), QDir(m_folder.path()).filePath(QStringLiteral("data/") + file));
        ProgramFolder::setRoot(m_folder.path());
        const QString linesYear = ProgramFolder::yearDatabase(year);
        const QString emptyYear = QDir(m_folder.path()).filePath(QStringLiteral("empty.mdb"));
        if (m_lines > 0)
            makeYear(linesYear, m_lines);
        makeYear(emptyYear, 0);

        UiSeams::instance().setAnswering(true);
        TfrmDM dm;
        gsCurYear = year;
        gsDataVersion = dataVersion;
        gsUnitName = QStringLiteral("青禾示范单位");
        gsCurrency = QStringLiteral("元");
        gnInterval = 30;

        QList<Figure> figures;
        const qint64 startKb = statusKb("VmRSS");
        frmDM->ADOConYear.open(emptyYear);
        if (m_lines == 0) {
            m_window = open();
            std::printf("memory after opening a year without lines: %.1f MB, peak %.1f MB, %.1f MB before any window\n",
                        statusKb("VmRSS") / 1024.0, statusKb("VmHWM") / 1024.0, startKb / 1024.0);
            m_window.reset();
            return 0;
        }

        // Opening.
        DbConnection reader(QStringLiteral("reader"));
        reader.open(linesYear);
        const double emptyOpening = fastest(3, [&] {
            std::unique_ptr<TfrmInReport> w = open();
            (void)selectAllLines(reader);
            m_closing = std::move(w);
        }, [&] { m_closing.reset(); });
        m_closing.reset();
        const double plainSelect = fastest(3, [&] { (void)selectAllLines(reader); });
        frmDM->ADOConYear.open(linesYear);
        double opening = msOf([&] { m_window = open(); });
        const qint64 openedKb = statusKb("VmRSS");
        const qint64 peakKb = statusKb("VmHWM");
        for (int i = 0; i < 2; ++i) {
            m_window.reset();
            opening = std::min(opening, msOf([&] { m_window = open(); }));
        }
        figures << Figure{"opening, against the plain select", opening, plainSelect, 2}
                << Figure{"opening, against the window without lines", opening, emptyOpening, 2};

        // Saving.
        const double saving = fastest(3, [&] {
            if (!m_window->SaveAllTables())
                std::fprintf(stderr, "entry_window: the save failed\n");
        });
        const QList<StoredRows> stored = readStoredTables(reader);
        const double rewriting = fastest(3, [&] { rewriteStoredTables(frmDM->ADOConYear, stored); });
        figures << Figure{"SaveAllTables", saving, rewriting, 2};

        // Keystrokes in an amount cell of 表三.
        pages()->setCurrentIndex(expertCostsTab);
        settle();
        ReportGrid *grid = m_window->grid(expertCostsTab);
        const ListTableDescription &list = *m_window->tables().routines(expertCostsTab).listDescription();
        const double typing = keystroke(*grid, list);
        figures << Figure{"keystroke in an amount of 表三", typing, lineAndColumnTotals(grid->cells(), list), 0, 2};

        // The check.
        const double checking = fastest(3, [&] {
            if (!m_window->CheckLegality())
                std::fprintf(stderr, "entry_window: the check found something\n");
        });
        figures << Figure{"CheckLegality", checking, fastest(3, [&] { readCheckedCells(); }), 2};

        // 插行 and 删行 on the first data line of 表三, selected in a column that is not frozen.
        pages()->setCurrentIndex(expertCostsTab);
        settle();
        const auto selectFirstLine = [&] {
            grid->selectCell(grid->cells().fixedColumns(), list.firstLine());
            if (grid->currentRow() != list.firstLine())
                std::fprintf(stderr, "entry_window: the first line of 表三 is not selected\n");
        };
        // The baseline is the grid's own model alone, holding the same cells, with no view to tell.
        ReportGridModel alone;
        copyCells(grid->cells(), alone);
        const int sumRow = list.totalRow;
        double inserting = 1e300, removing = 1e300, modelIn = 1e300, modelOut = 1e300;
        // Each command, and each baseline, starts cold: the program's after a repaint has gone through other memory,
        // a baseline right after another would find the same rows in the caches.
        // 删行 goes first, so that a table holding all the lines it can takes the 插行 after it.
        for (int i = 0; i < 3; ++i) {
            selectFirstLine();
            evictCaches();
            removing = std::min(removing, msOf([&] { click("AdvbnDelRow"); }));
            settle();
            selectFirstLine();
            evictCaches();
            inserting = std::min(inserting, msOf([&] { click("AdvbnInsertRow"); }));
            settle();
            evictCaches();
            modelIn = std::min(modelIn, msOf([&] {
                                   alone.insertGridRows(list.firstLine());
                                   alone.numberRows(0, list.firstLine(), 1);
                               }));
            evictCaches();
            // 删行 also takes the removed line off the column sums.
            modelOut = std::min(modelOut, msOf([&] {
                                    for (int c = 0; c < list.columns.size(); ++c)
                                        if (list.columns[c].sum != ListTableColumn::Sum::None)
                                            alone.setCellText(c, sumRow,
                                                              (CellAmount::read(alone, c, sumRow)
                                                               - CellAmount::read(alone, c, list.firstLine()))
                                                                  .format());
                                    alone.removeGridRows(list.firstLine());
                                    alone.numberRows(0, list.firstLine(), 1);
                                }));
        }
        figures << Figure{"插行 on the first line of 表三", inserting, modelIn, 2}
                << Figure{"删行 on the first line of 表三", removing, modelOut, 2};

        // 升序 and 降序, each on the lines shuffled anew (the same order for the program and its baseline), cold,
        // the median of five runs.
        std::mt19937 random(20151231);
        QList<double> ascending, ascendingBase, descending, descendingBase;
        bool sameOrder = true;
        for (int run = 0; run < 5; ++run) {
            for (const bool up : {true, false}) {
                shuffleLines(grid->cells(), list.firstLine(), random);
                settle();
                QList<QStringList> sorted = rowsOf(grid->cells(), 1);
                evictCaches();
                (up ? ascendingBase : descendingBase) << msOf([&] { partitionSort(sorted, list.firstLine(), up); });
                evictCaches();
                (up ? ascending : descending) << msOf([&] { click(up ? "AdvbnARow" : "AdvbnDRow"); });
                settle();
                sameOrder = sameOrder && rowsOf(grid->cells(), 1) == sorted;
            }
        }
        figures << Figure{"升序 on 表三, shuffled", median(ascending), median(ascendingBase), 3}
                << Figure{"降序 on 表三, shuffled", median(descending), median(descendingBase), 3};

        printFigures(m_lines, figures);
        std::printf("  memory after opening: %.1f MB, peak %.1f MB, %.1f MB before any window\n", openedKb / 1024.0,
                    peakKb / 1024.0, startKb / 1024.0);
        std::printf("  sorted order as the partition sort's: %s\n", sameOrder ? "yes" : "NO");
        const QStringList boxes = UiSeams::instance().shownTexts();
        for (const QString &box : boxes)
            std::printf("  box shown: %s\n", qPrintable(box));
        m_window.reset();
        return sameOrder && boxes.isEmpty() ? 0 : 1;
    }

private:
    std::unique_ptr<TfrmInReport> open()
    {
        auto window = std::make_unique<TfrmInReport>();
        window->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
        window->show();
        settle();
        return window;
    }

    static void settle() { QCoreApplication::processEvents(); }

    QTabWidget *pages() const { return m_window->findChild<QTabWidget *>(QStringLiteral("pgReport")); }
    void click(const char *button) const { m_window->findChild<QPushButton *>(QLatin1String(button))->click(); }

    // The median keystroke typing an amount into the middle line of 表三 and taking it back, key by key.
    double keystroke(ReportGrid &grid, const ListTableDescription &list)
    {
        int column = 0;
        while (list.columns[column].stored != QLatin1String("dExpertPay"))
            ++column;
        grid.selectCell(column, list.firstLine() + m_lines / 2);
        grid.setFocus();
        settle();
        const auto press = [](QWidget *target, int key, const QString &text) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(target, &down);
            QCoreApplication::sendEvent(target, &up);
        };
        press(&grid, Qt::Key_1, QStringLiteral("1")); // opens the editor on the cell
        settle();
        QWidget *editor = grid.openEditor();
        if (!editor) {
            std::fprintf(stderr, "entry_window: no editor opened\n");
            return 0;
        }
        QList<double> times;
        const QString typed = QStringLiteral("2345.67");
        for (int round = 0; round < 4; ++round) {
            for (QChar c : typed) {
                times << msOf([&] { press(editor, c == QLatin1Char('.') ? Qt::Key_Period : Qt::Key_0 + (c.unicode() - '0'), c); });
                settle();
            }
            for (int i = 0; i < typed.size(); ++i) {
                times << msOf([&] { press(editor, Qt::Key_Backspace, {}); });
                settle();
            }
        }
        grid.commitOpenEditor();
        settle();
        return median(times);
    }

    // The least a keystroke's result takes (the median of 15): the middle line's total from its amounts, and each
    // column sum moved by what the line's cell changed.
    double lineAndColumnTotals(const ReportGridModel &grid, const ListTableDescription &list) const
    {
        const int row = list.firstLine() + m_lines / 2;
        QList<Currency> sums(list.columns.size());
        QStringList shown(list.columns.size());
        QList<double> times;
        for (int i = 0; i < 15; ++i)
            times << msOf([&] {
                Currency lineTotal;
                for (int c = 0; c < list.columns.size(); ++c)
                    if (list.columns[c].inLineTotal)
                        lineTotal += CellAmount::read(grid, c, row);
                shown[0] = lineTotal.format();
                for (int c = 0; c < list.columns.size(); ++c)
                    if (list.columns[c].sum != ListTableColumn::Sum::None) {
                        const Currency amount = CellAmount::read(grid, c, row);
                        sums[c] = sums[c] - amount + amount;
                        shown[c] = sums[c].format();
                    }
            });
        return median(times);
    }

    // The cells the legality rules look at, each read once: texts tested for blanks and illegal characters, dates
    // read from their one stored form, opening amounts as money.
    void readCheckedCells() const
    {
        const EntryTables &tables = m_window->tables();
        const QMap<ReportTableId, QList<QString>> checked{
            {ReportTableId::ExpertCosts,
             {"sProjectID", "sProjectName", "dateBegin", "dateEnd", "ddateNum", "nExpertNumber", "sExpertName",
              "sExpertCountry"}},
            {ReportTableId::SoftwareProgramme, {"dateBegin", "dateEnd", "sProjectID", "sProjectName", "#6", "#7"}},
            {ReportTableId::CisProgramme, {"dateBegin", "dateEnd", "sProjectID", "sProjectName", "#6", "#7"}},
            {ReportTableId::ResultsPromotion,
             {"sProjectID", "sProjectName", "dateActualizeBegin", "dateActualizeEnd", "sProjectContent"}},
            {ReportTableId::ThousandTalents,
             {"dateBegin", "dateEnd", "sProjectID", "sProjectName", "sProjectType", "#7", "#8"}},
            {ReportTableId::AllocatedFunds, {"sProjectID", "sProjectName", "sUnitName"}},
        };
        int findings = 0;
        for (int tab = 0; tab < tables.count(); ++tab) {
            const ReportGridModel &grid = tables.grid(tab);
            if (tables.table(tab).id == ReportTableId::BalanceSheet) {
                for (int row : {3, 4})
                    findings += Currency::parse(grid.cellText(2, row)).value_or(Currency()) < Currency();
                continue;
            }
            const ListTableDescription *list = tables.routines(tab).listDescription();
            if (!list || !checked.contains(tables.table(tab).id))
                continue;
            QList<std::pair<int, bool>> columns; // grid column, a date
            for (const QString &name : checked[tables.table(tab).id]) {
                if (name.startsWith('#')) {
                    columns << std::pair{name.mid(1).toInt(), false};
                    continue;
                }
                for (int c = 0; c < list->columns.size(); ++c)
                    if (list->columns[c].stored == name)
                        columns << std::pair{c, name.startsWith(QLatin1String("date"))};
            }
            for (int r = list->firstLine(); r < grid.rowCount(); ++r) {
                for (const auto &[c, isDate] : columns) {
                    const QString &text = grid.cellText(c, r);
                    if (std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch.isSpace(); })) {
                        ++findings;
                    } else if (isDate) {
                        const std::optional<QDate> d = Dates::parseCell(text);
                        findings += !d || d->year() != 2015;
                    } else {
                        findings += HasIllegalChars(text);
                    }
                }
            }
        }
        if (findings)
            std::fprintf(stderr, "entry_window: the baseline check found %d\n", findings);
    }

    // The rows of a grid as texts from a column on.
    static QList<QStringList> rowsOf(const ReportGridModel &grid, int firstColumn)
    {
        QList<QStringList> rows;
        for (int r = 0; r < grid.rowCount(); ++r) {
            QStringList row;
            for (int c = firstColumn; c < grid.columnCount(); ++c)
                row << grid.cellText(c, r);
            rows << row;
        }
        return rows;
    }

    static void copyCells(const ReportGridModel &from, ReportGridModel &to)
    {
        to.setColumnCount(from.columnCount());
        to.setRowCount(from.rowCount());
        for (int r = 0; r < from.rowCount(); ++r)
            for (int c = 0; c < from.columnCount(); ++c)
                to.setCellText(c, r, from.cellText(c, r));
    }

    // Puts the lines from firstLine in a random order, their line numbers staying in place, as a user's typing
    // leaves them before a sort.
    static void shuffleLines(ReportGridModel &grid, int firstLine, std::mt19937 &random)
    {
        QList<int> order;
        for (int i = 0; i < grid.rowCount() - firstLine; ++i)
            order << i;
        std::shuffle(order.begin(), order.end(), random);
        grid.permuteRows(firstLine, 1, order);
    }

    // The partition sort of the entry window's 升序/降序 by the rows' first text (项目号), over the rows from
    // firstRow, each key encoded once.
    static void partitionSort(QList<QStringList> &rows, int firstRow, bool ascending)
    {
        QList<QByteArray> keys;
        for (const QStringList &row : rows)
            keys << Gbk::encode(row.value(0));
        const auto compare = [](const QByteArray &a, const QByteArray &b) {
            const int n = int(std::min(a.size(), b.size()));
            const int c = n ? std::memcmp(a.constData(), b.constData(), size_t(n)) : 0;
            return c != 0 ? c : int(a.size() > b.size()) - int(a.size() < b.size());
        };
        const std::function<void(int, int)> run = [&](int low, int high) {
            const QByteArray pivot = keys[(low + high) / 2];
            int i = low;
            int j = high;
            do {
                while (ascending ? compare(keys[i], pivot) < 0 : compare(keys[i], pivot) > 0)
                    ++i;
                while (ascending ? compare(keys[j], pivot) > 0 : compare(keys[j], pivot) < 0)
                    --j;
                if (i <= j) {
                    if (i != j) {
                        rows.swapItemsAt(i, j);
                        keys.swapItemsAt(i, j);
                    }
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (low < j)
                run(low, j);
            if (i < high)
                run(i, high);
        };
        if (rows.size() - 1 - firstRow >= 1)
            run(firstRow, int(rows.size()) - 1);
    }

    int m_lines;
    QTemporaryDir m_folder;
    std::unique_ptr<TfrmInReport> m_window;
    std::unique_ptr<TfrmInReport> m_closing;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        // One process per size.
        QCoreApplication app(argc, argv);
        std::printf("The 2011-onward entry window on a 2015 year (fastest of 3 runs; a keystroke the median of 56 against the median of 15 of its least work)\n");
        std::fflush(stdout);
        int status = 0;
        for (int lines : {0, 500, 2000, 8000})
            status |= QProcess::execute(QCoreApplication::applicationFilePath(), {QString::number(lines)}) != 0;
        return status;
    }
    EnsureUtf8Locale();
    QApplication app(argc, argv);
    SetUpApplication(app);
    const int lines = QString::fromLocal8Bit(argv[1]).toInt();
    if (lines < 0 || lines > ListTableRows::mostLines) {
        std::fprintf(stderr, "entry_window: from 0 to %d lines, as many as a list table holds\n", ListTableRows::mostLines);
        return 1;
    }
    try {
        const int status = Bench(lines).run();
        std::fflush(stdout);
        return status;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "entry_window: %s\n", e.what());
        return 1;
    }
}
