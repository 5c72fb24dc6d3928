// Exports and previews a 2015 year through the export and print runs and the spreadsheet layer, with 500, 2,000
// and 8,000 lines in every list table (or the line counts given as arguments) and every one-record table filled,
// and compares each with the least the office can do for the same workbook: the same template, the rows the
// program's row plan deletes and inserts, one bulk write per list sheet and one optimal-height call where a text
// passes its column's fit limit, the same save and, for the preview, the same PDFs written once. Two years are filled: one of short texts ("项目12", under every fit limit, so that no
// row is fitted) and one of a user's texts (project, unit and expert names of 8 to 30 characters, many over the
// fit limit of their column; countries such as "德意志联邦共和国（德国）"; remarks of 40 characters). A fill is
// timed from the opened template to the save; the save and the preview's PDFs are timed on their own.
// Before those (or alone, with "preview" as the first argument) it times what a user waits for at 预览: the office's
// start, the program's against the bare office's on a seeded and on an empty profile, and the print run's first
// previewed sheet at 20, 200 and 2,000 lines of a user's texts, step by step, against the least for the same order,
// with the wait from closing each sheet to the next one on screen against its window alone.
#include "core/common/Gbk.h"
#include "core/common/QzError.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/YearBreakpoints.h"
#include "core/output/ExportRun.h"
#include "core/output/ListRowPlan.h"
#include "core/output/PrintRun.h"
#include "core/output/TemplateFiller.h"
#include "core/output/TemplateItems.h"
#include "core/platform/SpreadsheetError.h"
#include "platform/office/OfficeProfile.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/PdfPreviewWindow.h"
#include "platform/uno/UnoSpreadsheet.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

using namespace css;

namespace {

const QString year = QStringLiteral("2015");
const QString unitName = QStringLiteral("青禾省外国专家局国际人才交流与合作中心引智项目管理办公室财务科");
const QStringList listTables{QStringLiteral("tbl3"), QStringLiteral("tbl4"), QStringLiteral("tbl5"), QStringLiteral("tbl6"),
                             QStringLiteral("tbl10"), QStringLiteral("tbl7"), QStringLiteral("tbl8")};
const QStringList recordTables{QStringLiteral("tbl1"), QStringLiteral("tbl2"), QStringLiteral("tbl9"), QStringLiteral("tbl11")};

enum class Texts { Short, User };

// The pieces a user's texts are made of.
const QStringList places{"北京市", "上海市", "江苏省南京市", "广东省深圳市", "四川省", "湖北省武汉市", "陕西省西安市"};
const QStringList subjects{"新能源汽车动力电池", "现代农业节水灌溉", "精密数控机床", "生物医药创新研发", "智慧城市综合交通",
                           "海洋生态环境监测", "中医药国际化标准", "高端装备制造"};
const QStringList kinds{"技术合作", "高层次人才培训", "专家咨询", "国际联合研究", "成果示范推广"};
const QStringList foreignNames{"约翰·史密斯", "汉斯·穆勒", "山田太郎", "玛丽·杜邦", "伊万·彼得罗夫", "金敏俊",
                               "卡洛斯·加西亚"};
const QStringList countries{"德意志联邦共和国（德国）", "美国", "日本", "大不列颠及北爱尔兰联合王国（英国）", "俄罗斯联邦",
                            "法兰西共和国（法国）", "大韩民国（韩国）", "加拿大", "以色列国"};
const QString remark = QStringLiteral("本项目经费已按合同约定拨付到位，专家来华期间的国际旅费和生活费均据实列支，无超支情况。");

template <typename T>
const T &pick(const QList<T> &list, int n)
{
    return list[n % list.size()];
}

// Pieces joined until the text is `length` characters long, the last one cut.
QString joined(const QStringList &pieces, int start, int length, const QString &separator = {})
{
    QString text;
    for (int i = start; text.size() < length; ++i)
        text += (text.isEmpty() ? QString() : separator) + pick(pieces, i);
    return text.left(length);
}

// 8 to 30 characters, a different length from line to line.
int nameLength(int line, const QString &column)
{
    return 8 + (line * 7 + int(column.size())) % 23;
}

QString userText(const QString &column, int line)
{
    if (column == QLatin1String("sProjectID"))
        return QStringLiteral("%1-%2").arg(year).arg(line, 4, 10, QLatin1Char('0'));
    if (column == QLatin1String("sExpertCountry"))
        return pick(countries, line);
    if (column == QLatin1String("sProjectName") || column == QLatin1String("sProjectType"))
        return joined(places + subjects + kinds, line, nameLength(line, column));
    if (column == QLatin1String("sUnitName"))
        return joined(places + subjects, line + 3, nameLength(line, column) - 3) + QStringLiteral("研究院");
    if (column.contains(QLatin1String("Expert")) || column.startsWith(QLatin1String("sName")))
        return joined(foreignNames, line, nameLength(line, column), QStringLiteral("、"));
    return remark.mid(line % 5).left(40).leftJustified(40, QChar(0x3002));
}

// The columns of a table with their declared types.
QList<std::pair<QString, QString>> columnsOf(const DbConnection &db, const QString &table)
{
    QList<std::pair<QString, QString>> columns;
    Query info(db, QStringLiteral("pragma table_info(%1)").arg(table));
    while (info.next())
        columns.append({info.value(1).toString(), info.value(2).toString()});
    return columns;
}

QVariant valueFor(Texts texts, const QString &column, const QString &type, int line)
{
    if (type == QLatin1String("REAL"))
        return 1000.25 * line + column.size();
    if (type == QLatin1String("INTEGER"))
        return line % 50 + 1;
    if (column.startsWith(QLatin1String("date")))
        return QStringLiteral("2015-%1-%2").arg(line % 12 + 1, 2, 10, QLatin1Char('0')).arg(line % 28 + 1, 2, 10, QLatin1Char('0'));
    return texts == Texts::Short ? QStringLiteral("项目%1").arg(line) : userText(column, line);
}

void insertLine(const DbConnection &db, const QString &table, Texts texts, int line)
{
    QStringList names;
    QVariantList values;
    for (const auto &[name, type] : columnsOf(db, table)) {
        names << name;
        values << (name == QLatin1String("nLineID") ? QVariant(line) : valueFor(texts, name, type, line));
    }
    Query::exec(db, QStringLiteral("insert into %1 (%2) values (%3)")
                        .arg(table, names.join(QLatin1Char(',')),
                             QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                values);
}

void makeYear(const QString &path, Texts texts, int lines)
{
    QFile::copy(ProgramFolder::templateDatabase(), path);
    DbConnection db(QStringLiteral("make"));
    db.open(path);
    QSqlDatabase sql = db.database();
    sql.transaction();
    for (const QString &table : listTables)
        for (int line = 2; line < 2 + lines; ++line)
            insertLine(db, table, texts, line);
    for (const QString &table : recordTables) {
        Query::exec(db, QStringLiteral("delete from %1").arg(table));
        insertLine(db, table, texts, 1);
    }
    sql.commit();
}

// The times that matter of one run: the template opened, the save begun and ended, the last PDF written.
struct Times
{
    QElapsedTimer clock;
    qint64 opened = 0, saving = 0, saved = 0, finished = 0;
    int fitCalls = 0, fittedRows = 0;
    qint64 fill() const { return saving - opened; }
    qint64 save() const { return saved - saving; }
    qint64 pdfs() const { return finished - saved; }
    qint64 all() const { return finished - opened; }
};

// The layer's spreadsheet, noting the times of a run, its fits and the sheets it previews.
class TimedSpreadsheet : public Spreadsheet
{
public:
    TimedSpreadsheet(std::shared_ptr<OfficeProcess> office, Times &times, QList<int> &previewed)
        : m_sheet(std::move(office)), m_times(times), m_previewed(previewed)
    {
    }

    void openTemplate(const QString &path) override
    {
        m_sheet.openTemplate(path);
        m_times.opened = m_times.clock.elapsed();
    }
    void activateSheet(int sheet) override { m_sheet.activateSheet(sheet); }
    void writeText(int row, int column, const QString &text) override { m_sheet.writeText(row, column, text); }
    void writeNumber(int row, int column, double value, const QString &format) override
    {
        m_sheet.writeNumber(row, column, value, format);
    }
    void clearCell(int row, int column) override { m_sheet.clearCell(row, column); }
    void fitRows(int row, int count) override
    {
        ++m_times.fitCalls;
        m_times.fittedRows += count;
        m_sheet.fitRows(row, count);
    }
    void insertRows(int row, int count) override { m_sheet.insertRows(row, count); }
    void deleteRows(int row, int count) override { m_sheet.deleteRows(row, count); }
    QString sheetName(int sheet) override { return m_sheet.sheetName(sheet); }
    void printSheet(int sheet, const QString &jobName) override { m_sheet.printSheet(sheet, jobName); }
    void previewSheets(const QList<SheetPreview> &sheets) override
    {
        m_sheet.previewSheets(sheets);
        for (const SheetPreview &preview : sheets)
            m_previewed << preview.sheet;
        m_times.finished = m_times.clock.elapsed();
    }
    void saveAs(const QString &path) override
    {
        m_sheet.flush();
        m_times.saving = m_times.clock.elapsed();
        m_sheet.saveAs(path);
        m_times.saved = m_times.finished = m_times.clock.elapsed();
    }
    void markSaved() override { m_sheet.markSaved(); }
    void close() override { m_sheet.close(); }
    void setVisible(bool visible) override { m_sheet.setVisible(visible); }
    void quit() override { m_sheet.quit(); }
    SheetArea readWorksheet(const QString &path, const QString &sheetName) override
    {
        return m_sheet.readWorksheet(path, sheetName);
    }
    SheetArea readWorksheet(const QString &path, int sheet) override { return m_sheet.readWorksheet(path, sheet); }
    QList<SavedSheet> readSavedWorkbook(const QString &path) override { return m_sheet.readSavedWorkbook(path); }

private:
    UnoSpreadsheet m_sheet;
    Times &m_times;
    QList<int> &m_previewed;
};

// The lines of a list sheet as one block of values: numbers for numeric fields, texts for the rest.
uno::Sequence<uno::Sequence<uno::Any>> blockOf(const QList<QSqlRecord> &records, const ListSheet &sheet)
{
    uno::Sequence<uno::Sequence<uno::Any>> data(records.size());
    uno::Sequence<uno::Any> *rowOut = data.getArray();
    for (const QSqlRecord &record : records) {
        rowOut->realloc(sheet.columns.size());
        uno::Any *cell = rowOut->getArray();
        for (const ListColumn &column : sheet.columns) {
            const QVariant value = record.value(column.field);
            if (value.typeId() == QMetaType::QString)
                *cell <<= rtl::OUString(reinterpret_cast<const sal_Unicode *>(value.toString().utf16()));
            else
                *cell <<= value.toDouble();
            ++cell;
        }
        ++rowOut;
    }
    return data;
}

// Every list sheet with the rows the program's row plan deletes and inserts, one bulk write of its lines, and one
// optimal-height call from the first row whose text passes its column's fit limit to the last, as the program fits
// (none on a sheet without such a text); the other sheets as the filler fills them. filledSheets, where given, gets
// the sheets filled, in order.
void fillInBlocks(UnoSpreadsheet &sheet, const DbConnection &db, const ReportVariantTraits &traits, FillUse use,
                  QList<int> *filledSheets = nullptr)
{
    const auto filled = [&](int s) {
        if (filledSheets)
            *filledSheets << s;
    };
    const OutputValues values{year, unitName, {}, {}, {}, {}};
    TemplateFiller filler(sheet, db, values);
    for (int index = 0; index < TemplateItems::count(traits); ++index) {
        const std::optional<SheetFill> fill = TemplateItems::item(traits, index, use);
        if (!fill)
            continue;
        const auto *table = std::get_if<ListSheets>(&*fill);
        if (!table) {
            filler.fill(*fill, filled);
            continue;
        }
        QList<QSqlRecord> records;
        Query query(db, table->query);
        while (query.next())
            records << query.raw().record();
        for (const ListSheet &list : table->sheets) {
            filled(list.sheet);
            sheet.activateSheet(list.sheet);
            sheet.writeText(3, 1, QStringLiteral("单位：") + values.unitName);
            sheet.flush();
            QList<int> lineRows;
            for (qsizetype i = 0; i < records.size(); ++i)
                lineRows << (list.countedRows ? int(i) + 2 : records[i].value(QStringLiteral("nLineID")).toInt()) + list.rowBase;
            const ListRowPlan plan(lineRows, list.insertOffset, list.trailingRows, list.keptRows);
            int firstFitted = 0, lastFitted = 0;
            for (qsizetype i = 0; i < records.size(); ++i)
                for (const ListColumn &column : list.columns)
                    if (column.fitBytes > 0
                        && Gbk::byteLength(records[i].value(column.field).toString()) > column.fitBytes) {
                        const int row = plan.finalRow(int(i));
                        firstFitted = firstFitted ? std::min(firstFitted, row) : row;
                        lastFitted = std::max(lastFitted, row);
                    }
            const int first = plan.finalRow(0);
            const int last = plan.finalRow(int(records.size()) - 1);
            const int columns = int(list.columns.size());
            sheet.office().run(QStringLiteral("bench"), [&] {
                const uno::Reference<sheet::XSpreadsheet> active = sheet.activeSheet();
                const uno::Reference<table::XTableRows> rows =
                    uno::Reference<table::XColumnRowRange>(active, uno::UNO_QUERY_THROW)->getRows();
                for (const ListRowPlan::Block &block : plan.deletes())
                    rows->removeByIndex(block.row - 1, block.count);
                for (const ListRowPlan::Block &block : plan.inserts())
                    rows->insertByIndex(block.row - 1, block.count);
                const uno::Reference<table::XCellRange> lines = active->getCellRangeByPosition(0, first - 1, columns - 1, last - 1);
                uno::Reference<sheet::XCellRangeData>(lines, uno::UNO_QUERY_THROW)->setDataArray(blockOf(records, list));
                if (firstFitted == 0)
                    return;
                const uno::Reference<table::XCellRange> fitted =
                    active->getCellRangeByPosition(0, firstFitted - 1, columns - 1, lastFitted - 1);
                uno::Reference<beans::XPropertySet>(uno::Reference<table::XColumnRowRange>(fitted, uno::UNO_QUERY_THROW)->getRows(),
                                                    uno::UNO_QUERY_THROW)
                    ->setPropertyValue(rtl::OUString("OptimalHeight"), uno::Any(true));
            });
        }
    }
}

// The least work for the workbook of a run: the block fill, the same save and the same PDFs.
Times leastWork(const std::shared_ptr<OfficeProcess> &office, const DbConnection &db, const ReportVariantTraits &traits,
                FillUse use, const QString &savePath, const QList<int> &pdfSheets)
{
    Times times;
    times.clock.start();
    UnoSpreadsheet sheet(office);
    sheet.openTemplate(ProgramFolder::dataFile(traits.reportTemplate));
    times.opened = times.clock.elapsed();
    fillInBlocks(sheet, db, traits, use);
    sheet.flush();
    times.saving = times.clock.elapsed();
    sheet.saveAs(savePath);
    times.saved = times.clock.elapsed();
    for (int s : pdfSheets)
        sheet.previewSheet(s, sheet.sheetName(s));
    times.finished = times.clock.elapsed();
    sheet.quit();
    return times;
}

struct Run
{
    Times times;
    QList<int> previewed;
};

Run exportRun(const std::shared_ptr<OfficeProcess> &office, const DbConnection &db, const ReportVariantTraits &traits,
              const QString &target)
{
    Run run;
    run.times.clock.start();
    Spreadsheet::setStarter([&] { return std::make_unique<TimedSpreadsheet>(office, run.times, run.previewed); });
    ExportRun::run(db, traits, {year, unitName, {}, {}, {}, {}}, target);
    Spreadsheet::setStarter({});
    return run;
}

Run previewRun(const std::shared_ptr<OfficeProcess> &office, const DbConnection &db, const ReportVariantTraits &traits,
               const QString &previewFile)
{
    QList<int> every;
    for (int index = 0; index < TemplateItems::count(traits); ++index)
        every << index;
    Run run;
    run.times.clock.start();
    Spreadsheet::setStarter([&] { return std::make_unique<TimedSpreadsheet>(office, run.times, run.previewed); });
    PrintRun::run(db, traits, {year, unitName, {}, {}, {}, {}}, every, PrintRun::Mode::View, previewFile);
    Spreadsheet::setStarter({});
    return run;
}

void printFigure(const char *name, qint64 measured, qint64 baseline, double goal)
{
    const double ratio = double(measured) / double(qMax<qint64>(baseline, 1));
    std::printf("  %-40s %9lld ms %9lld ms %6.1f %5.1fx%s\n", name, static_cast<long long>(measured),
                static_cast<long long>(baseline), ratio, goal, ratio <= goal ? "" : "  OVER");
}

void benchLines(const std::shared_ptr<OfficeProcess> &office, const QDir &folder, int lines)
{
    const ReportVariantTraits &traits = YearBreakpoints::traits(QStringLiteral("新版本数据"), year.toInt());
    const auto file = [&](const QString &name) { return folder.filePath(QStringLiteral("%1-%2").arg(lines).arg(name)); };
    makeYear(file(QStringLiteral("short.mdb")), Texts::Short, lines);
    makeYear(file(QStringLiteral("user.mdb")), Texts::User, lines);
    DbConnection shortYear(QStringLiteral("short"));
    shortYear.open(file(QStringLiteral("short.mdb")));
    DbConnection userYear(QStringLiteral("user"));
    userYear.open(file(QStringLiteral("user.mdb")));

    const Run shortExport = exportRun(office, shortYear, traits, file(QStringLiteral("short.xls")));
    const Times shortLeast = leastWork(office, shortYear, traits, FillUse::Export, file(QStringLiteral("short-least.xls")), {});
    const Run userExport = exportRun(office, userYear, traits, file(QStringLiteral("user.xls")));
    const Times userLeast = leastWork(office, userYear, traits, FillUse::Export, file(QStringLiteral("user-least.xls")), {});
    const Run preview = previewRun(office, userYear, traits, file(QStringLiteral("preview.xls")));
    const Times previewLeast =
        leastWork(office, userYear, traits, FillUse::Print, file(QStringLiteral("preview-least.xls")), preview.previewed);

    std::printf("%d lines in each of %lld list tables\n", lines, static_cast<long long>(listTables.size()));
    std::printf("  %-40s %12s %12s %6s %6s\n", "", "measured", "baseline", "ratio", "goal");
    printFigure("export fill, short texts", shortExport.times.fill(), shortLeast.fill(), 3);
    printFigure("export fill, a user's texts", userExport.times.fill(), userLeast.fill(), 1.3);
    printFigure("preview fill, a user's texts", preview.times.fill(), previewLeast.fill(), 1.3);
    printFigure("preview with its save and PDFs", preview.times.all(), previewLeast.all(), 2);
    std::printf("  export save %lld ms (least %lld ms); preview save %lld ms, %lld PDFs %lld ms (least %lld ms, %lld ms)\n",
                static_cast<long long>(userExport.times.save()), static_cast<long long>(userLeast.save()),
                static_cast<long long>(preview.times.save()), static_cast<long long>(preview.previewed.size()),
                static_cast<long long>(preview.times.pdfs()), static_cast<long long>(previewLeast.save()),
                static_cast<long long>(previewLeast.pdfs()));
    std::printf("  the export of a user's texts fits %d rows in %d calls\n", userExport.times.fittedRows,
                userExport.times.fitCalls);
    std::fflush(stdout);
}

// The local side of a bare office's bridge (the program's first start has set up where its types are).
uno::Reference<uno::XComponentContext> bareContext()
{
    static const uno::Reference<uno::XComponentContext> context = cppu::defaultBootstrap_InitialComponentContext();
    return context;
}

// The least an office's start takes: the installed office's soffice on a new profile, written as the program
// writes its profiles or left empty, timed from the exec until its pipe answers (asked every 10 ms). The office is
// killed afterwards; nothing of it is used.
qint64 bareStart(bool seeded)
{
    QTemporaryDir profile;
    if (seeded && !OfficeProfile::write(profile.path(), QStringLiteral(QZ_OFFICE_PROGRAM_DIR)))
        throw SpreadsheetError(QStringLiteral("the installed office's version cannot be read"));
    const QString pipe = QStringLiteral("qz_bench_%1_%2").arg(::getpid()).arg(QRandomGenerator::global()->generate());
    QProcess office;
    office.setProgram(QStringLiteral(QZ_OFFICE_PROGRAM_DIR "/soffice"));
    office.setArguments({QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                         QStringLiteral("--headless"), QStringLiteral("--invisible"), QStringLiteral("--nologo"),
                         QStringLiteral("--norestore"), QStringLiteral("--nodefault"), QStringLiteral("--nolockcheck"),
                         QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe)});
    office.setStandardOutputFile(QProcess::nullDevice());
    office.setStandardErrorFile(QProcess::nullDevice());
    office.setChildProcessModifier([] { ::setsid(); });
    const uno::Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(bareContext());
    const rtl::OUString url = rtl::OUString::fromUtf8(
        QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe).toUtf8().constData());
    QElapsedTimer clock;
    clock.start();
    office.start();
    qint64 elapsed = -1;
    while (elapsed < 0 && clock.elapsed() < 120000) {
        try {
            resolver->resolve(url);
            elapsed = clock.elapsed();
        } catch (const connection::NoConnectException &) {
            QThread::msleep(10);
        }
    }
    const pid_t group = pid_t(office.processId());
    ::kill(-group, SIGKILL);
    office.waitForFinished();
    // The office's own process comes back to this one (the program's offices make it their reaper).
    while (::waitpid(-group, nullptr, 0) > 0 || (errno == EINTR)) {
    }
    if (elapsed < 0)
        throw SpreadsheetError(QStringLiteral("a bare office did not answer within 120 s"));
    return elapsed;
}

// The installed office started through a script of a folder of its own, beside which no office version can be read:
// the program starts it on an empty profile, as it started every office before it wrote its profiles.
QString versionlessOffice(const QTemporaryDir &folder)
{
    const QString script = folder.filePath(QStringLiteral("soffice"));
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\nexec " QZ_OFFICE_PROGRAM_DIR "/soffice \"$@\"\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
}

double loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().split(' ').value(0).toDouble() : 0;
}

qint64 medianOf(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

// The program's start of its office (on the profile it writes, and on an empty one as before) against the bare
// office on a seeded and on an empty profile, each started three times, in turns, so that the machine's load falls
// on all of them alike.
void benchOfficeStart()
{
    QList<qint64> program, programBefore, seeded, empty;
    const QTemporaryDir scriptFolder;
    const QString versionless = versionlessOffice(scriptFolder);
    const auto programStart = [](QList<qint64> &times, const QString &office) {
        OfficeProcess::setProgram(office);
        QElapsedTimer clock;
        clock.start();
        const std::shared_ptr<OfficeProcess> started = OfficeProcess::start();
        times << clock.elapsed();
        OfficeProcess::setProgram(QString());
    };
    const std::function<void()> starts[] = {
        [&] { programStart(program, QString()); },
        [&] { seeded << bareStart(true); },
        [&] { empty << bareStart(false); },
        [&] { programStart(programBefore, versionless); },
    };
    const double loadBefore = loadAverage();
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 4; ++i)
            starts[(round + i) % 4]();
    std::printf("The office's start, the median of 3 (load average %.1f before, %.1f after)\n", loadBefore, loadAverage());
    std::printf("  %-40s %12s %12s %6s %6s\n", "", "measured", "baseline", "ratio", "goal");
    printFigure("the program's start, against seeded", medianOf(program), medianOf(seeded), 1.3);
    printFigure("on an empty profile (as before), vs seeded", medianOf(programBefore), medianOf(seeded), 1.3);
    std::printf("  %-40s %9lld ms %9lld ms %6.1f\n", "bare on an empty profile, against seeded",
                static_cast<long long>(medianOf(empty)), static_cast<long long>(medianOf(seeded)),
                double(medianOf(empty)) / double(qMax<qint64>(medianOf(seeded), 1)));
    std::fflush(stdout);
}

// Shows a sheet's PDF in the program's preview window and returns once it is painted; then the window closes.
// reading: how long the user reads before closing it.
qint64 showWindow(const QString &pdf, const QString &title, const QString &jobName, int reading)
{
    QElapsedTimer clock;
    clock.start();
    PdfPreviewWindow window(pdf, title, jobName);
    window.show();
    QCoreApplication::processEvents();
    const qint64 shown = clock.elapsed();
    QElapsedTimer read;
    read.start();
    while (read.elapsed() < reading) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    window.close();
    return shown;
}

// The waits of the print run's preview as the user meets them.
struct ProgramPreview
{
    Times times;
    qint64 started = 0, firstConverted = 0, firstShown = 0;
    QList<qint64> closeToNext;

    void printSteps(const char *name) const
    {
        std::printf("    %s: start %lld, template %lld, fill %lld, save %lld, conversion %lld, window %lld ms\n", name,
                    static_cast<long long>(started), static_cast<long long>(times.opened - started),
                    static_cast<long long>(times.saving - times.opened), static_cast<long long>(times.saved - times.saving),
                    static_cast<long long>(firstConverted - times.saved), static_cast<long long>(firstShown - firstConverted));
    }
};

// The print dialog's 预览 of the ticked items, its office started as the program starts it (on an empty profile:
// through a script beside which no office version can be read), the user reading each sheet for `reading` ms.
ProgramPreview previewFromTheDialog(const DbConnection &db, const ReportVariantTraits &traits, const QList<int> &ticked,
                                    const QString &previewFile, int reading, bool emptyProfile)
{
    QTemporaryDir scriptFolder;
    if (emptyProfile)
        OfficeProcess::setProgram(versionlessOffice(scriptFolder));
    ProgramPreview run;
    QList<int> previewed;
    qint64 closed = 0;
    run.times.clock.start();
    Spreadsheet::setStarter([&] {
        std::shared_ptr<OfficeProcess> office = OfficeProcess::start();
        run.started = run.times.clock.elapsed();
        return std::make_unique<TimedSpreadsheet>(office, run.times, previewed);
    });
    UnoSpreadsheet::setPreviewShower([&](const QString &pdf, const QString &title, const QString &job) {
        const qint64 called = run.times.clock.elapsed();
        const qint64 window = showWindow(pdf, title, job, reading);
        if (run.firstShown == 0) {
            run.firstConverted = called;
            run.firstShown = called + window;
        } else {
            run.closeToNext << called + window - closed;
        }
        closed = run.times.clock.elapsed();
    });
    PrintRun::run(db, traits, {year, unitName, {}, {}, {}, {}}, ticked, PrintRun::Mode::View, previewFile);
    Spreadsheet::setStarter({});
    OfficeProcess::setProgram(QString());
    return run;
}

// From the click on 预览 to the first previewed sheet on screen, and from the close of each sheet to the next one
// painted, on a year of a user's texts: the print run starting its own office, against the least for the same
// order: the bare office's start on a seeded profile, the template opened, the block fill and the save of the
// least work, one conversion of the first sheet and the window alone.
void benchFirstSheet(const QDir &folder, int lines)
{
    const ReportVariantTraits &traits = YearBreakpoints::traits(QStringLiteral("新版本数据"), year.toInt());
    const auto file = [&](const QString &name) { return folder.filePath(QStringLiteral("first-%1-%2").arg(lines).arg(name)); };
    makeYear(file(QStringLiteral("user.mdb")), Texts::User, lines);
    DbConnection userYear(QStringLiteral("first"));
    userYear.open(file(QStringLiteral("user.mdb")));
    QList<int> ticked;
    for (int index = 0; index < TemplateItems::count(traits); ++index)
        ticked << index;

    // The least: each sheet converted once after the one before was shown, each window alone.
    const qint64 leastStart = bareStart(true);
    QList<qint64> conversions, windows;
    QElapsedTimer between;
    UnoSpreadsheet::setPreviewShower([&](const QString &pdf, const QString &title, const QString &job) {
        conversions << between.elapsed();
        windows << showWindow(pdf, title, job, 0);
        between.start();
    });
    Times least;
    least.clock.start();
    {
        const std::shared_ptr<OfficeProcess> office = OfficeProcess::start();
        UnoSpreadsheet sheet(office);
        least.clock.start();
        sheet.openTemplate(ProgramFolder::dataFile(traits.reportTemplate));
        least.opened = least.clock.elapsed();
        QList<int> filled;
        fillInBlocks(sheet, userYear, traits, FillUse::Print, &filled);
        sheet.flush();
        least.saving = least.clock.elapsed();
        sheet.saveAs(file(QStringLiteral("least.xls")));
        least.saved = least.clock.elapsed();
        for (int s : filled) {
            between.start();
            sheet.previewSheet(s, sheet.sheetName(s));
        }
        sheet.quit();
    }
    const qint64 longestConversion = conversions.isEmpty() ? 0 : *std::max_element(conversions.begin(), conversions.end());
    const int reading = int(longestConversion * 3 / 2 + 300);

    // The program: the print dialog's 预览 of the same items, the user reading each sheet for `reading` ms; and once
    // more with its office on an empty profile, as it started before, the user closing each sheet at once.
    const ProgramPreview program = previewFromTheDialog(userYear, traits, ticked, file(QStringLiteral("preview.xls")), reading, false);
    const ProgramPreview before = previewFromTheDialog(userYear, traits, ticked, file(QStringLiteral("before.xls")), 0, true);
    UnoSpreadsheet::setPreviewShower([](const QString &, const QString &, const QString &) {});

    const qint64 leastFirst = leastStart + least.saved + conversions.value(0) + windows.value(0);
    std::printf("%d lines of a user's texts in each list table, every item previewed (load average %.1f)\n", lines,
                loadAverage());
    std::printf("  %-40s %12s %12s %6s %6s\n", "", "measured", "baseline", "ratio", "goal");
    printFigure("first previewed sheet on screen", program.firstShown, leastFirst, 1.5);
    printFigure("the same on an empty profile (as before)", before.firstShown, leastFirst, 1.5);
    program.printSteps("steps");
    before.printSteps("before");
    std::printf("    least: start %lld, template %lld, fill %lld, save %lld, conversion %lld, window %lld ms\n",
                static_cast<long long>(leastStart), static_cast<long long>(least.opened),
                static_cast<long long>(least.saving - least.opened), static_cast<long long>(least.saved - least.saving),
                static_cast<long long>(conversions.value(0)), static_cast<long long>(windows.value(0)));
    for (qsizetype i = 0; i < program.closeToNext.size(); ++i) {
        printFigure(qPrintable(QStringLiteral("close to sheet %1 on screen, vs window").arg(i + 2)),
                    program.closeToNext[i], windows.value(i + 1), 1.5);
        // Before, each sheet was converted only once the one before was closed.
        printFigure("  converted after the close (as before)", conversions.value(i + 1) + windows.value(i + 1),
                    windows.value(i + 1), 1.5);
    }
    std::printf("    the user reads each sheet %d ms; the longest conversion takes %lld ms\n", reading,
                static_cast<long long>(longestConversion));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // "preview [lines...]": only the office's start and the first previewed sheet (at 20, 200 and 2,000 lines);
    // "[lines...]": only the export and preview runs (at 500, 2,000 and 8,000); nothing: both.
    QStringList arguments = app.arguments().mid(1);
    const bool previewOnly = arguments.value(0) == QLatin1String("preview");
    if (previewOnly)
        arguments.removeFirst();
    const bool exportToo = !previewOnly;
    const bool previewToo = previewOnly || arguments.isEmpty();
    QList<int> sizes;
    for (const QString &argument : arguments)
        sizes << argument.toInt();
    const QList<int> previewSizes = previewOnly && !sizes.isEmpty() ? sizes : QList<int>{20, 200, 2000};
    if (sizes.isEmpty() || previewOnly)
        sizes = {500, 2000, 8000};
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("data"));
    const QDir built(ProgramFolder::dataFolder());
    for (const QString &file : built.entryList(QDir::Files))
        QFile::copy(built.filePath(file), QDir(folder.path()).filePath(QStringLiteral("data/") + file));
    ProgramFolder::setRoot(folder.path());
    // The PDFs are written, not shown.
    UnoSpreadsheet::setPreviewShower([](const QString &, const QString &, const QString &) {});

    try {
        if (previewToo) {
            benchOfficeStart();
            for (int lines : previewSizes)
                benchFirstSheet(QDir(folder.path()), lines);
            if (!exportToo)
                return 0;
        }
        const std::shared_ptr<OfficeProcess> office = OfficeProcess::start();
        {
            UnoSpreadsheet warm(office); // the office's first workbook pays for loading its libraries
            warm.openTemplate(ProgramFolder::dataFile(
                YearBreakpoints::traits(QStringLiteral("新版本数据"), year.toInt()).reportTemplate));
            warm.close();
        }
        std::printf("A 2015 year exported and previewed through the layer, against the row plan's blocks, one bulk "
                    "write per list sheet and one optimal height where a text passes its fit limit\n");
        for (int lines : sizes)
            benchLines(office, QDir(folder.path()), lines);
    } catch (const SilentAbort &) {
        std::fprintf(stderr, "list_export: a run failed\n");
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "list_export: %s\n", e.what());
        return 1;
    }
    return 0;
}
