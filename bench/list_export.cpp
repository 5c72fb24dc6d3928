// Exports a 2015 year with 2,000 lines in every list table and every one-record table filled, through the
// export run and the spreadsheet layer, and compares it with the least the office can do for the same cells:
// the same template, one block of rows inserted and one bulk write per list sheet. Both are timed from the
// opened template to the save; the save is timed on its own.
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/YearBreakpoints.h"
#include "core/output/ExportRun.h"
#include "core/output/ReportSheets.h"
#include "core/output/TemplateFiller.h"
#include "core/platform/SpreadsheetError.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/UnoSpreadsheet.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <cstdio>

using namespace css;

namespace {

constexpr int lines = 2000;
const QString year = QStringLiteral("2015");
const QStringList listTables{QStringLiteral("tbl3"), QStringLiteral("tbl4"), QStringLiteral("tbl5"), QStringLiteral("tbl6"),
                             QStringLiteral("tbl10"), QStringLiteral("tbl7"), QStringLiteral("tbl8")};
const QStringList recordTables{QStringLiteral("tbl1"), QStringLiteral("tbl2"), QStringLiteral("tbl9"), QStringLiteral("tbl11")};

// The columns of a table with their declared types.
QList<std::pair<QString, QString>> columnsOf(const DbConnection &db, const QString &table)
{
    QList<std::pair<QString, QString>> columns;
    Query info(db, QStringLiteral("pragma table_info(%1)").arg(table));
    while (info.next())
        columns.append({info.value(1).toString(), info.value(2).toString()});
    return columns;
}

QVariant valueFor(const QString &column, const QString &type, int line)
{
    if (type == QLatin1String("REAL"))
        return 1000.25 * line + column.size();
    if (type == QLatin1String("INTEGER"))
        return line % 50 + 1;
    if (column.startsWith(QLatin1String("date")))
        return QStringLiteral("2015-%1-%2").arg(line % 12 + 1, 2, 10, QLatin1Char('0')).arg(line % 28 + 1, 2, 10, QLatin1Char('0'));
    return QStringLiteral("项目%1").arg(line);
}

void fillYear(const DbConnection &db)
{
    QSqlDatabase sql = db.database();
    sql.transaction();
    for (const QString &table : listTables) {
        const auto columns = columnsOf(db, table);
        QStringList names;
        for (const auto &c : columns)
            names << c.first;
        const QString insert = QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(table, names.join(QLatin1Char(',')),
                                        QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
        for (int line = 2; line < 2 + lines; ++line) {
            QVariantList values;
            for (const auto &[name, type] : columns)
                values << (name == QLatin1String("nLineID") ? QVariant(line) : valueFor(name, type, line));
            Query::exec(db, insert, values);
        }
    }
    for (const QString &table : recordTables) {
        Query::exec(db, QStringLiteral("delete from %1").arg(table));
        QStringList names;
        QVariantList values;
        for (const auto &[name, type] : columnsOf(db, table)) {
            names << name;
            values << (name == QLatin1String("nLineID") ? QVariant(1) : valueFor(name, type, 7));
        }
        Query::exec(db, QStringLiteral("insert into %1 (%2) values (%3)")
                            .arg(table, names.join(QLatin1Char(',')),
                                 QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                    values);
    }
    sql.commit();
}

// The times that matter of one fill: the template opened, the save begun and ended.
struct Times
{
    QElapsedTimer clock;
    qint64 opened = 0, saving = 0, saved = 0;
    qint64 fill() const { return saving - opened; }
    qint64 save() const { return saved - saving; }
};

// The layer's spreadsheet, noting when the template is open and how long the save takes.
class TimedSpreadsheet : public Spreadsheet
{
public:
    TimedSpreadsheet(std::shared_ptr<OfficeProcess> office, Times &times) : m_sheet(std::move(office)), m_times(times) {}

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
    void fitRow(int row) override { m_sheet.fitRow(row); }
    void insertRow(int row) override { m_sheet.insertRow(row); }
    void deleteRow(int row) override { m_sheet.deleteRow(row); }
    void insertRows(int row, int count) override { m_sheet.insertRows(row, count); }
    void deleteRows(int row, int count) override { m_sheet.deleteRows(row, count); }
    QString sheetName(int sheet) override { return m_sheet.sheetName(sheet); }
    void printSheet(int sheet, const QString &jobName) override { m_sheet.printSheet(sheet, jobName); }
    void previewSheet(int sheet, const QString &jobName) override { m_sheet.previewSheet(sheet, jobName); }
    void saveAs(const QString &path) override
    {
        m_sheet.flush();
        m_times.saving = m_times.clock.elapsed();
        m_sheet.saveAs(path);
        m_times.saved = m_times.clock.elapsed();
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

private:
    UnoSpreadsheet m_sheet;
    Times &m_times;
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

void fillInBlocks(UnoSpreadsheet &sheet, const DbConnection &db, const ReportVariantTraits &traits)
{
    const OutputValues values{year, QStringLiteral("测试单位"), {}, {}, {}, {}};
    TemplateFiller filler(sheet, db, values);
    for (int index = 0; index < ReportSheets::itemCount; ++index) {
        const std::optional<SheetFill> fill = ReportSheets::item(traits, index);
        if (!fill)
            continue;
        const auto *table = std::get_if<ListSheets>(&*fill);
        if (!table) {
            filler.fill(*fill);
            continue;
        }
        QList<QSqlRecord> records;
        Query query(db, table->query);
        while (query.next())
            records << query.raw().record();
        for (const ListSheet &list : table->sheets) {
            sheet.activateSheet(list.sheet);
            sheet.writeText(3, 1, QStringLiteral("单位：") + values.unitName);
            sheet.flush();
            const int first = 2 + list.rowBase;
            const int last = first + int(records.size()) - 1;
            const int columns = int(list.columns.size());
            sheet.office().run(QStringLiteral("bench"), [&] {
                const uno::Reference<sheet::XSpreadsheet> active = sheet.activeSheet();
                uno::Reference<table::XColumnRowRange>(active, uno::UNO_QUERY_THROW)
                    ->getRows()
                    ->insertByIndex(first, int(records.size()) - list.trailingRows + 1);
                uno::Reference<sheet::XCellRangeData>(active->getCellRangeByPosition(0, first - 1, columns - 1, last - 1),
                                                      uno::UNO_QUERY_THROW)
                    ->setDataArray(blockOf(records, list));
            });
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("data/") + year);
    const QDir built(ProgramFolder::dataFolder());
    for (const QString &file : built.entryList(QDir::Files))
        QFile::copy(built.filePath(file), QDir(folder.path()).filePath(QStringLiteral("data/") + file));
    ProgramFolder::setRoot(folder.path());
    QFile::copy(ProgramFolder::templateDatabase(), ProgramFolder::yearDatabase(year));

    try {
        DbConnection db(QStringLiteral("bench"));
        db.open(ProgramFolder::yearDatabase(year));
        fillYear(db);
        const ReportVariantTraits &traits = YearBreakpoints::traits(QStringLiteral("新版本数据"), year.toInt());
        const QString templatePath = ProgramFolder::dataFile(traits.reportTemplate);
        const std::shared_ptr<OfficeProcess> office = OfficeProcess::start();
        {
            UnoSpreadsheet warm(office); // the office's first workbook pays for loading its libraries
            warm.openTemplate(templatePath);
            warm.close();
        }

        Times exported;
        exported.clock.start();
        Spreadsheet::setStarter([&] { return std::make_unique<TimedSpreadsheet>(office, exported); });
        ExportRun::run(db, traits, {year, QStringLiteral("测试单位"), {}, {}, {}, {}},
                       QDir(folder.path()).filePath(QStringLiteral("export.xls")));

        Times block;
        block.clock.start();
        {
            UnoSpreadsheet sheet(office);
            sheet.openTemplate(templatePath);
            block.opened = block.clock.elapsed();
            fillInBlocks(sheet, db, traits);
            sheet.flush();
            block.saving = block.clock.elapsed();
            sheet.saveAs(QDir(folder.path()).filePath(QStringLiteral("block.xls")));
            block.saved = block.clock.elapsed();
            sheet.quit();
        }

        std::printf("2015 year, %d lines in each of %lld list tables\n", lines, static_cast<long long>(listTables.size()));
        std::printf("export through the layer: %lld ms (save %lld ms)\n", static_cast<long long>(exported.fill()),
                    static_cast<long long>(exported.save()));
        std::printf("one bulk write per sheet: %lld ms (save %lld ms)\n", static_cast<long long>(block.fill()),
                    static_cast<long long>(block.save()));
        std::printf("ratio: %.1f\n", double(exported.fill()) / double(qMax<qint64>(block.fill(), 1)));
    } catch (const SpreadsheetError &e) {
        std::fprintf(stderr, "list_export: %s\n", e.what());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "list_export: %s\n", e.what());
        return 1;
    }
    return 0;
}
