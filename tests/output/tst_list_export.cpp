// The export of a year's list tables through the real office: a 2015 year with gaps in its line numbers and
// long names, reopened and rendered sheet by sheet, its lines, shifted columns and list ends read back.
#include "OutputFixture.h"

#include "core/common/Gbk.h"
#include "core/output/ExportRun.h"
#include "core/output/ListRowPlan.h"
#include "core/output/ReportSheets.h"
#include "core/output/TemplateFiller.h"
#include "core/output/TemplateItems.h"
#include "support/SharedOffice.h"
#include "support/WorkbookRender.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

class TestListExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void exportedListsReadBackByPosition();
    void fitsAfterTheWritesGiveTheHeightsOfFitsLineByLine_data();
    void fitsAfterTheWritesGiveTheHeightsOfFitsLineByLine();
    void everyTemplatesListsFitAsLineByLineInTheirFormats_data();
    void everyTemplatesListsFitAsLineByLineInTheirFormats();

private:
    std::unique_ptr<SharedOffice> m_office;
    QTemporaryDir m_out;
};

void TestListExport::initTestCase()
{
    QVERIFY(m_out.isValid());
    m_office = std::make_unique<SharedOffice>();
}

void TestListExport::cleanupTestCase()
{
    m_office.reset();
}

namespace {

const QString longName = QStringLiteral("中外专家联合开展的集成电路设计人才培养与引进项目");

void expectLine(const RenderedSheet &sheet, int row, const QVariant &lineNumber, const QString &projectId)
{
    const SheetCell &a = sheet.cell(row, 1);
    if (lineNumber.typeId() == QMetaType::QString) {
        QVERIFY2(a.isText() && a.text == lineNumber.toString(), qPrintable(QStringLiteral("sheet %1 A%2").arg(sheet.sheet).arg(row)));
    } else {
        QVERIFY2(a.isNumber() && a.number == lineNumber.toDouble(),
                 qPrintable(QStringLiteral("sheet %1 A%2: %3").arg(sheet.sheet).arg(row).arg(a.text)));
    }
    QCOMPARE(sheet.cell(row, 2).text, projectId);
}

// Nothing after the list: the row below the last line is empty in every column of the sheet.
void expectEndBelow(const RenderedSheet &sheet, int lastRow, int columns)
{
    for (int column = 1; column <= columns; ++column)
        QVERIFY2(sheet.cell(lastRow + 1, column).isEmpty(),
                 qPrintable(QStringLiteral("sheet %1 row %2 column %3").arg(sheet.sheet).arg(lastRow + 1).arg(column)));
}

} // namespace

void TestListExport::exportedListsReadBackByPosition()
{
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    // 表三 with a gap, 表四 full, 表五 empty, 表六, 表七 with days, 表八 carried from last year without
    // its line 2, 表九 with a gap.
    f.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID, sProjectName, dateBegin, dateEnd, ddateNum, nExpertNumber, "
                         "sExpertName, dExpertPay, dTotal) values "
                         "(2, '合计', '', '1900-01-01', '1900-01-01', 30, 3, '', 3000, 3000), "
                         "(3, 'R15001', '%1', '2015-03-01', '2015-03-20', 20, 2, '伊万', 2000, 2000), "
                         "(5, 'R15002', '短名', '2015-05-01', '2015-05-10', 10, 1, '李', 1000, 1000)")
              .arg(longName));
    f.sql(QStringLiteral("insert into tbl4 (nLineID, sProjectID, sProjectName, ddateNum, nExpertNumber, dPlanPay, "
                         "dExpertAlimony, dExpertPocketMoney, dCityTraffic, dTotal) values "
                         "(2, '合计', '', 9, 3, 900, 90, 9.5, 19, 118.5), (3, 'S15001', '软件', 4, 1, 400, 40, 4.5, 9, 53.5), "
                         "(4, 'S15002', '芯片', 5, 2, 500, 50, 5, 10, 65)"));
    f.sql(QStringLiteral("insert into tbl6 (nLineID, sProjectID, sProjectName, dPlanMoney) values "
                         "(2, '合计', '', 50), (3, 'T15001', '%1', 50)")
              .arg(longName));
    f.sql(QStringLiteral("insert into tbl10 (nLineID, sProjectID, sProjectType, ddateNum, nExpertNumber, sExpertName, dPlanPay) "
                         "values (2, '合计', '', 12, 2, '', 80), (3, 'Q15001', '千人计划项目', 12, 2, '彼得', 80)"));
    f.sql(QStringLiteral("insert into tbl7 (nLineID, sProjectID, sUnitName, dYearBeginMoney) values "
                         "(3, 'B14001', '%1', 700), (4, 'B14002', '乙单位', 0), (6, 'B14003', '丙单位', 60)")
              .arg(longName));
    f.sql(QStringLiteral("insert into tbl8 (nLineID, sName1, dYearBeginMoney1, sName2) values "
                         "(2, '合计', 100, '合计'), (3, '甲公司', 100, ''), (5, '乙公司', 0, '丙个人')"));
    const QString target = m_out.filePath(QStringLiteral("2015列表.xls"));
    ExportRun::run(f.database, f.traits(), f.values, target);

    const QList<RenderedSheet> rendered = reopenAndRender(target, 16, m_out.filePath(QStringLiteral("render")));
    QCOMPARE(rendered.size(), 16);
    for (const RenderedSheet &sheet : rendered) {
        QVERIFY2(sheet.pages > 0, qPrintable(QStringLiteral("sheet %1 has no page").arg(sheet.sheet)));
        QVERIFY(!sheet.firstPage.isNull());
    }
    const auto sheet = [&](int n) -> const RenderedSheet & { return rendered[n - 1]; };

    // 表三: the line number as stored text; line 4 missing leaves row 8 empty; days in G, experts in H.
    for (int n : {3, 4}) {
        QCOMPARE(sheet(n).cell(3, 1).text, QStringLiteral("单位：测试单位"));
        expectLine(sheet(n), 6, QStringLiteral("2"), QStringLiteral("合计"));
        expectLine(sheet(n), 7, QStringLiteral("3"), QStringLiteral("R15001"));
        QVERIFY(sheet(n).cell(8, 1).isEmpty() && sheet(n).cell(8, 2).isEmpty());
        expectLine(sheet(n), 9, QStringLiteral("5"), QStringLiteral("R15002"));
    }
    QCOMPARE(sheet(3).cell(7, 3).text, longName);
    QCOMPARE(sheet(3).cell(7, 5).text, QStringLiteral("2015-03-01"));
    QCOMPARE(sheet(3).cell(7, 7).number, 20.0);
    QCOMPARE(sheet(3).cell(7, 8).number, 2.0);
    QCOMPARE(sheet(3).cell(7, 9).text, QStringLiteral("伊万"));
    QVERIFY(sheet(3).cell(6, 5).isEmpty()); // the empty date
    QCOMPARE(sheet(4).cell(7, 3).text, QStringLiteral("2,000.00"));
    QVERIFY(sheet(3).pdfText.contains(QStringLiteral("R15002")));
    expectEndBelow(sheet(3), 9, 10);
    expectEndBelow(sheet(4), 9, 9);

    // 表四 from 2015: days in F, experts in G; pocket money in G of sheet 6, the costs after it.
    for (int n : {5, 6}) {
        expectLine(sheet(n), 6, 2.0, QStringLiteral("合计"));
        expectLine(sheet(n), 8, 4.0, QStringLiteral("S15002"));
        expectEndBelow(sheet(n), 8, n == 5 ? 9 : 10);
    }
    QCOMPARE(sheet(5).cell(7, 6).number, 4.0);
    QCOMPARE(sheet(5).cell(7, 7).number, 1.0);
    QCOMPARE(sheet(6).cell(7, 3).number, 400.0);
    QCOMPARE(sheet(6).cell(7, 6).number, 40.0);
    QCOMPARE(sheet(6).cell(7, 7).text, QStringLiteral("4.50"));
    QCOMPARE(sheet(6).cell(7, 8).number, 9.0);
    QCOMPARE(sheet(6).cell(7, 10).number, 53.5);

    // 表五 without lines: both sheets as the template has them, its unit caption untouched.
    for (int n : {7, 8}) {
        QCOMPARE(sheet(n).cell(3, 1).text, QStringLiteral("单位："));
        QVERIFY(sheet(n).cell(6, 1).isEmpty());
    }

    // 表六 and 表七.
    expectLine(sheet(9), 7, 3.0, QStringLiteral("T15001"));
    QCOMPARE(sheet(9).cell(7, 3).text, longName);
    expectEndBelow(sheet(9), 7, 8);
    expectLine(sheet(10), 7, 3.0, QStringLiteral("Q15001"));
    QCOMPARE(sheet(10).cell(7, 4).text, QStringLiteral("千人计划项目"));
    QCOMPARE(sheet(10).cell(7, 7).number, 12.0);
    QCOMPARE(sheet(10).cell(7, 9).text, QStringLiteral("彼得"));
    expectEndBelow(sheet(10), 7, 10);
    QCOMPARE(sheet(11).cell(7, 3).number, 80.0);
    expectEndBelow(sheet(11), 7, 9);

    // 表八 carried without line 2: row 6 stays empty, lines in rows 7, 8 and 10, an empty 年初数 for 0.
    QVERIFY(sheet(12).cell(6, 1).isEmpty());
    expectLine(sheet(12), 7, 3.0, QStringLiteral("B14001"));
    QCOMPARE(sheet(12).cell(7, 4).text, longName);
    QVERIFY(sheet(12).cell(8, 5).isEmpty());
    QVERIFY(sheet(12).cell(9, 1).isEmpty());
    expectLine(sheet(12), 10, 6.0, QStringLiteral("B14003"));
    expectEndBelow(sheet(12), 10, 6);

    // 表九 from row 7, the line number in A and F.
    QCOMPARE(sheet(13).cell(7, 1).number, 2.0);
    QCOMPARE(sheet(13).cell(7, 6).number, 2.0);
    QCOMPARE(sheet(13).cell(8, 2).text, QStringLiteral("甲公司"));
    QVERIFY(sheet(13).cell(9, 1).isEmpty());
    QCOMPARE(sheet(13).cell(10, 6).number, 5.0);
    QCOMPARE(sheet(13).cell(10, 7).text, QStringLiteral("丙个人"));
    QVERIFY(sheet(13).cell(10, 4).isEmpty());
    expectEndBelow(sheet(13), 10, 10);
}

namespace {

// The heights of a sheet's first rows, by position, as the open workbook has them.
QList<int> rowHeights(Spreadsheet &spreadsheet, int sheet, int rows)
{
    auto &uno = dynamic_cast<UnoSpreadsheet &>(spreadsheet);
    uno.activateSheet(sheet);
    const css::uno::Reference<css::table::XTableRows> sheetRows =
        css::uno::Reference<css::table::XColumnRowRange>(uno.activeSheet(), css::uno::UNO_QUERY_THROW)->getRows();
    QList<int> heights;
    for (int row = 0; row < rows; ++row) {
        sal_Int32 height = 0;
        css::uno::Reference<css::beans::XPropertySet>(sheetRows->getByIndex(row), css::uno::UNO_QUERY_THROW)
                ->getPropertyValue(rtl::OUString("Height")) >>= height;
        heights << int(height);
    }
    return heights;
}

// The same in a saved workbook, reopened.
QList<int> savedRowHeights(const QString &workbook, int sheet, int rows)
{
    const std::unique_ptr<Spreadsheet> spreadsheet = Spreadsheet::start();
    spreadsheet->openTemplate(workbook);
    const QList<int> heights = rowHeights(*spreadsheet, sheet, rows);
    spreadsheet->quit();
    return heights;
}

} // namespace

void TestListExport::fitsAfterTheWritesGiveTheHeightsOfFitsLineByLine_data()
{
    QTest::addColumn<bool>("fitAfterEachWrite");
    QTest::newRow("each fit before its long text") << false;
    QTest::newRow("each fit right after its long text") << true;
}

// The filler fits the rows of long texts once, after the sheet's writes, from the first of them to the last. The
// office keeps an optimally sized row so as its cells are written, so the heights are those of fits made line by
// line as each long text is written.
void TestListExport::fitsAfterTheWritesGiveTheHeightsOfFitsLineByLine()
{
    QFETCH(bool, fitAfterEachWrite);
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    // Names of 2 to 40 characters around the fit limits, long ones in neighbouring lines and alone.
    const QList<int> nameLengths{4, 13, 20, 5, 13, 13, 30, 2, 12, 40, 3, 14};
    const QStringList countries{QStringLiteral("德国"), QStringLiteral("德意志联邦共和国（德国）")};
    const QString text = QStringLiteral("中外专家联合开展集成电路设计人才培养与引进项目国际合作研究示范推广");
    for (int i = 0; i < nameLengths.size(); ++i)
        f.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID, sProjectName, sExpertName, sExpertCountry) "
                             "values (%1, 'R%1', '%2', '%3', '%4')")
                  .arg(i + 2)
                  .arg(text.repeated(2).mid(i, nameLengths[i]), text.left(nameLengths[(i + 5) % 12] / 2 + 3),
                       countries[i % 3 == 0]));
    const ListSheets table = std::get<ListSheets>(*ReportSheets::table(f.traits(), ReportTableId::ExpertCosts));
    const ListSheet &sheet = table.sheets.first();
    const QString templatePath = ProgramFolder::dataFile(f.traits().reportTemplate);

    // The lines' rows and a few of the template's below them.
    const int rows = int(nameLengths.size()) + 1 + sheet.rowBase + 5;
    const QString gathered = m_out.filePath(QStringLiteral("fits-gathered.xls"));
    QList<int> gatheredHeights;
    {
        const std::unique_ptr<Spreadsheet> spreadsheet = Spreadsheet::start();
        spreadsheet->openTemplate(templatePath);
        TemplateFiller(*spreadsheet, f.database, f.values).FillListSheet(table);
        gatheredHeights = rowHeights(*spreadsheet, sheet.sheet, rows);
        spreadsheet->saveAs(gathered);
        spreadsheet->quit();
    }

    // The same sheet with each row fitted as its long texts are written, line by line.
    const QString lineByLine = m_out.filePath(QStringLiteral("fits-line-by-line.xls"));
    QList<int> lineByLineHeights;
    {
        QList<QSqlRecord> lines;
        Query query(f.database, table.query);
        while (query.next())
            lines << query.raw().record();
        QList<int> lineRows;
        for (const QSqlRecord &line : lines)
            lineRows << line.value(QStringLiteral("nLineID")).toInt() + sheet.rowBase;
        const ListRowPlan plan(lineRows, sheet.insertOffset, sheet.trailingRows, sheet.keptRows);
        const std::unique_ptr<Spreadsheet> spreadsheet = Spreadsheet::start();
        spreadsheet->openTemplate(templatePath);
        spreadsheet->activateSheet(sheet.sheet);
        spreadsheet->writeText(3, 1, QStringLiteral("单位：") + f.values.unitName);
        for (const ListRowPlan::Block &block : plan.deletes())
            spreadsheet->deleteRows(block.row, block.count);
        for (const ListRowPlan::Block &block : plan.inserts())
            spreadsheet->insertRows(block.row, block.count);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int row = plan.finalRow(int(i));
            for (const ListColumn &column : sheet.columns) {
                const QVariant value = lines[i].value(column.field);
                const bool fits = column.fitBytes > 0 && Gbk::byteLength(value.toString()) > column.fitBytes;
                if (fits && !fitAfterEachWrite)
                    spreadsheet->fitRows(row, 1);
                ValueForms::write(*spreadsheet, row, column.column, column.form, value);
                if (fits && fitAfterEachWrite)
                    spreadsheet->fitRows(row, 1);
            }
        }
        lineByLineHeights = rowHeights(*spreadsheet, sheet.sheet, rows);
        spreadsheet->saveAs(lineByLine);
        spreadsheet->quit();
    }

    QCOMPARE(gatheredHeights, lineByLineHeights);
    const QList<int> heights = savedRowHeights(gathered, sheet.sheet, rows);
    QCOMPARE(heights, savedRowHeights(lineByLine, sheet.sheet, rows));
    // The fits did something: line 11's name of 40 characters stands in a taller row than line 9's of 2, which
    // keeps its height.
    QVERIFY2(heights[11 + sheet.rowBase - 1] > heights[9 + sheet.rowBase - 1],
             qPrintable(QStringLiteral("%1 against %2").arg(heights[11 + sheet.rowBase - 1]).arg(heights[9 + sheet.rowBase - 1])));
}

namespace {

// The spreadsheet of a fill fitted line by line: every row fitted on its own right after a long text is written
// into it, as the fit limits of the sheet's columns say; the filler's own fits are left out.
class LineByLineFits : public Spreadsheet
{
public:
    LineByLineFits(Spreadsheet &inner, QHash<int, QList<ListColumn>> columns) : m_inner(inner), m_columns(std::move(columns)) {}

    void openTemplate(const QString &path) override { m_inner.openTemplate(path); }
    void activateSheet(int sheet) override
    {
        m_sheet = sheet;
        m_inner.activateSheet(sheet);
    }
    void writeText(int row, int column, const QString &text) override
    {
        m_inner.writeText(row, column, text);
        for (const ListColumn &c : m_columns.value(m_sheet))
            if (c.column == column && c.fitBytes > 0 && Gbk::byteLength(text) > c.fitBytes)
                m_inner.fitRows(row, 1);
    }
    void writeNumber(int row, int column, double value, const QString &format) override
    {
        m_inner.writeNumber(row, column, value, format);
    }
    void clearCell(int row, int column) override { m_inner.clearCell(row, column); }
    void fitRows(int, int) override {}
    void insertRows(int row, int count) override { m_inner.insertRows(row, count); }
    void deleteRows(int row, int count) override { m_inner.deleteRows(row, count); }
    QString sheetName(int sheet) override { return m_inner.sheetName(sheet); }
    void printSheet(int sheet, const QString &jobName) override { m_inner.printSheet(sheet, jobName); }
    void previewSheets(const QList<SheetPreview> &sheets) override { m_inner.previewSheets(sheets); }
    void saveAs(const QString &path) override { m_inner.saveAs(path); }
    void markSaved() override { m_inner.markSaved(); }
    void close() override { m_inner.close(); }
    void setVisible(bool visible) override { m_inner.setVisible(visible); }
    void quit() override { m_inner.quit(); }
    SheetArea readWorksheet(const QString &path, const QString &sheetName) override
    {
        return m_inner.readWorksheet(path, sheetName);
    }
    SheetArea readWorksheet(const QString &path, int sheet) override { return m_inner.readWorksheet(path, sheet); }
    QList<SavedSheet> readSavedWorkbook(const QString &path) override { return m_inner.readSavedWorkbook(path); }

private:
    Spreadsheet &m_inner;
    QHash<int, QList<ListColumn>> m_columns;
    int m_sheet = 0;
};

// The format a numeric column's cells must show; empty for a text column.
QString formatOf(ValueForm form)
{
    switch (form) {
    case ValueForm::CellMoney:
    case ValueForm::CellMoneyZero: return ValueForms::moneyFormat;
    case ValueForm::CellCount: return ValueForms::countFormat;
    case ValueForm::CellInt:
    case ValueForm::CellLineNo:
    case ValueForm::CellCounter: return QStringLiteral("0");
    default: return {};
    }
}

} // namespace

void TestListExport::everyTemplatesListsFitAsLineByLineInTheirFormats_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("lines");
    const QList<std::pair<ReportVariant, QString>> templates{{ReportVariant::OldVersionData, "2009"},
                                                             {ReportVariant::Layout2010, "2010"},
                                                             {ReportVariant::Y2011, "2011"},
                                                             {ReportVariant::Y2013, "2013"},
                                                             {ReportVariant::Y2015, "2015"}};
    for (const auto &[variant, year] : templates)
        for (int lines : {2, 2000})
            QTest::addRow("%s, %d lines", qPrintable(YearBreakpoints::traits(variant).reportTemplate), lines)
                << int(variant) << year << lines;
}

// Every list sheet of every template, filled with long texts: the one fit per sheet leaves each row, read back by
// position, as tall as fitting each long text's row on its own does, and the numbers show the formats asked for,
// whether the template's rows carried them or the fill wrote them.
void TestListExport::everyTemplatesListsFitAsLineByLineInTheirFormats()
{
    QFETCH(int, variant);
    QFETCH(QString, year);
    QFETCH(int, lines);
    const ReportVariantTraits &traits = YearBreakpoints::traits(ReportVariant(variant));
    OutputFixture f(year, OutputFixture::Sheets::Installed);
    QList<ListSheets> tables;
    for (int index = 0; index < TemplateItems::count(traits); ++index)
        if (const std::optional<SheetFill> fill = TemplateItems::item(traits, index, FillUse::Export))
            if (const auto *list = std::get_if<ListSheets>(&*fill))
                tables << *list;
    QVERIFY(!tables.isEmpty());

    // Texts of 40 characters in a few lines, neighbours among them, and in the first and last; short ones else.
    const QString longText = QStringLiteral("中外专家联合开展集成电路设计人才培养与引进项目国际合作研究示范推广基地建设");
    const auto isLong = [&](int line) { return line <= 3 || line >= lines || line % 97 == 0 || line % 97 == 1; };
    const QRegularExpression from(QStringLiteral("from (\\w+)"));
    QSet<QString> filled;
    for (const ListSheets &table : tables) {
        const QString name = from.match(table.query).captured(1);
        if (filled.contains(name))
            continue;
        filled << name;
        QStringList columns;
        QStringList types;
        Query info(f.database, QStringLiteral("pragma table_info(%1)").arg(name));
        while (info.next()) {
            columns << info.value(1).toString();
            types << info.value(2).toString();
        }
        f.sql(QStringLiteral("delete from %1").arg(name));
        QSqlDatabase db = f.database.database();
        db.transaction();
        QSqlQuery insert(db);
        QVERIFY(insert.prepare(QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(name, columns.join(','), QStringList(columns.size(), QStringLiteral("?")).join(','))));
        for (int line = 2; line < 2 + lines; ++line) {
            QVariantList values;
            for (int c = 0; c < columns.size(); ++c) {
                if (columns[c] == QLatin1String("nLineID"))
                    values << line;
                else if (types[c] == QLatin1String("REAL"))
                    values << 1000.25 * line + c;
                else if (types[c] == QLatin1String("INTEGER"))
                    values << line % 50 + 1;
                else if (columns[c].startsWith(QLatin1String("date")))
                    values << QStringLiteral("2015-03-%1").arg(line % 28 + 1, 2, 10, QLatin1Char('0'));
                else
                    values << (isLong(line) ? longText.mid(c % 5) : QStringLiteral("项目%1").arg(line));
            }
            for (int c = 0; c < values.size(); ++c)
                insert.bindValue(c, values[c]);
            QVERIFY(insert.exec());
        }
        QVERIFY(db.commit());
    }

    QHash<int, QList<ListColumn>> sheetColumns;
    QHash<int, int> lastRows;
    for (const ListSheets &table : tables)
        for (const ListSheet &sheet : table.sheets) {
            sheetColumns.insert(sheet.sheet, sheet.columns);
            lastRows.insert(sheet.sheet, lines + 1 + sheet.rowBase + 3);
        }
    const QString templatePath = ProgramFolder::dataFile(traits.reportTemplate);
    const auto fillAndRead = [&](bool lineByLine, QHash<int, QList<int>> &heights) {
        const std::unique_ptr<Spreadsheet> spreadsheet = Spreadsheet::start();
        spreadsheet->openTemplate(templatePath);
        LineByLineFits fits(*spreadsheet, sheetColumns);
        Spreadsheet &target = lineByLine ? static_cast<Spreadsheet &>(fits) : *spreadsheet;
        TemplateFiller filler(target, f.database, f.values);
        for (const ListSheets &table : tables)
            filler.fill(table);
        for (auto it = lastRows.cbegin(); it != lastRows.cend(); ++it)
            heights.insert(it.key(), rowHeights(*spreadsheet, it.key(), it.value()));
        if (!lineByLine) {
            // The numbers of the first and the last line.
            auto &uno = dynamic_cast<UnoSpreadsheet &>(*spreadsheet);
            for (const ListSheets &table : tables)
                for (const ListSheet &sheet : table.sheets) {
                    uno.activateSheet(sheet.sheet);
                    for (const ListColumn &column : sheet.columns) {
                        const QString code = formatOf(column.form);
                        if (code.isEmpty())
                            continue;
                        for (int row : {3 + sheet.rowBase, lines + 1 + sheet.rowBase}) {
                            sal_Int32 key = -1;
                            css::uno::Reference<css::beans::XPropertySet>(
                                uno.activeSheet()->getCellByPosition(column.column - 1, row - 1), css::uno::UNO_QUERY_THROW)
                                    ->getPropertyValue(rtl::OUString("NumberFormat")) >>= key;
                            QVERIFY2(uno.numberFormats().shows(key, code),
                                     qPrintable(QStringLiteral("sheet %1 row %2 column %3 does not show %4")
                                                    .arg(sheet.sheet).arg(row).arg(column.column).arg(code)));
                        }
                    }
                }
        }
        spreadsheet->quit();
    };
    QHash<int, QList<int>> oneFit, eachRow;
    fillAndRead(false, oneFit);
    fillAndRead(true, eachRow);
    for (auto it = oneFit.cbegin(); it != oneFit.cend(); ++it) {
        const QList<int> &expected = eachRow.value(it.key());
        for (int row = 0; row < it.value().size(); ++row)
            QVERIFY2(it.value()[row] == expected.value(row),
                     qPrintable(QStringLiteral("sheet %1 row %2: %3 against %4 line by line")
                                    .arg(it.key()).arg(row + 1).arg(it.value()[row]).arg(expected.value(row))));
    }
}

QTEST_MAIN(TestListExport)
#include "tst_list_export.moc"
