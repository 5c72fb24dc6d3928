// A 2015 year with every report table filled, exported through the real office, reopened and rendered: the
// one-record sheets 表二, 表十 and 表十一 read back by position, their numbers with their display texts.
#include "OutputFixture.h"

#include "core/output/ExportRun.h"
#include "support/SharedOffice.h"
#include "support/WorkbookRender.h"

#include <QTemporaryDir>
#include <QtTest>

// Fills a 2015 database table by table, exports it into one workbook, has that reopened and
// rendered, and compares cells by row and column. Nearly every amount is a value of its own within
// its table, so one that lands in a wrong cell shows up. The data must be in before
// ExportRun::run, and the sheet count is checked before any sheet is picked by number. The office
// is held from initTestCase to cleanupTestCase, and the files go into a temporary folder of the
// test's own.
class TestYearExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fullYearReadsBackByPosition();

private:
    std::unique_ptr<SharedOffice> m_office;
    QTemporaryDir m_out;
};

void TestYearExport::initTestCase()
{
    // A failure here makes QtTest skip the test itself, which would have no folder to export into.
    QVERIFY(m_out.isValid());
    m_office = std::make_unique<SharedOffice>();
}

void TestYearExport::cleanupTestCase()
{
    // Members are destroyed in reverse order, so without this reset the folder m_out would go
    // before the office does.
    m_office.reset();
}

namespace {

// Checks a cell twice: the stored number and the text its format shows, such as 1234567.5 and
// "1,234,567.50". A failing QVERIFY2 returns from this helper only, so the caller goes on to its
// next check while the test still counts as failed.
void expectAmount(const RenderedSheet &sheet, int row, int column, double value, const QString &shown)
{
    const SheetCell &cell = sheet.cell(row, column);
    // The cell's text is filled in last, so that a percent sign with a digit in it is not taken
    // for a placeholder.
    const QString where = QStringLiteral("sheet %1 row %2 column %3: %4").arg(sheet.sheet).arg(row).arg(column).arg(cell.text);
    // The comparison is exact, so a value rounded to its shown decimals on the way fails.
    QVERIFY2(cell.isNumber() && cell.number == value, qPrintable(where));
    QVERIFY2(cell.text == shown, qPrintable(where));
}

// Tables three to nine with a total line and one line each.
void fillListTables(const OutputFixture &f)
{
    f.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID, sProjectName, dExpertPay, dTotal) values "
                         "(2, '合计', '', 100, 100), (3, 'R15001', '专家项目', 100, 100)"));
    // These three tables share the columns used here, so one statement serves them all.
    for (const char *table : {"tbl4", "tbl5", "tbl10"})
        f.sql(QStringLiteral("insert into %1 (nLineID, sProjectID, sProjectName, dPlanPay, dTotal) values "
                             "(2, '合计', '', 50, 40), (3, 'P15001', '引智项目', 50, 40)")
                  .arg(QLatin1String(table)));
    f.sql(QStringLiteral("insert into tbl6 (nLineID, sProjectID, sProjectName, dPlanMoney) values "
                         "(2, '合计', '', 30), (3, 'T15001', '推广项目', 30)"));
    f.sql(QStringLiteral("insert into tbl7 (nLineID, sProjectID, sUnitName, dYearBeginMoney) values "
                         "(2, '合计', '', 20), (3, 'B15001', '甲单位', 20)"));
    // The second line fills the left half only; its 甲公司 is what the last check of the test looks
    // for.
    f.sql(QStringLiteral("insert into tbl8 (nLineID, sName1, dYearBeginMoney1, sName2) values "
                         "(2, '合计', 10, '合计'), (3, '甲公司', 10, '')"));
}

} // namespace

void TestYearExport::fullYearReadsBackByPosition()
{
    OutputFixture f(QStringLiteral("2015"), OutputFixture::Sheets::Installed);
    f.values = {QStringLiteral("2015"), QStringLiteral("测试单位"), QStringLiteral("张三"), QStringLiteral("李四"),
                QStringLiteral("王五")};
    // An update changes nothing in an empty table, so tbl1 and tbl2 must have their row from the
    // fixture already.
    f.sql(QStringLiteral("update tbl1 set E0=1234.5, A0=1234.5"));
    f.sql(QStringLiteral("update tbl2 set A0=1234567.5, E0=1000, E2=-234.5, E7=7, E15=15, A5=-0.5, E17=1.25"));
    // Zeros are put in on purpose: E7 must come out as an empty cell, while E14, E16 and E34 must
    // show "0".
    f.sql(QStringLiteral("insert into tbl9 (nLineID, E0, E1, E7, E14, E15, E16, E34, E17, E35) values "
                         "(1, 12, 1234, 0, 0, 12.5, 0, 0, '备注', '人员')"));
    // Fifteen characters forty times make 600, a text long enough to show whether the export cuts
    // it.
    const QString remark = QStringLiteral("澜岳司普通专家经费超计划支出；").repeated(40);
    QCOMPARE(remark.size(), 600);
    f.sql(QStringLiteral("insert into tbl11 (nLineID, E0, E11, E12, E13, E19, E24, E26, E40, E41, E43, M1) values "
                         "(1, 1000, 2500.75, 300, -20, 5, 60, 70, 999999.99, 88, 0, '%1')")
              .arg(remark));
    fillListTables(f);
    const QString target = m_out.filePath(QStringLiteral("2015全年.xls"));
    ExportRun::run(f.database, f.traits(), f.values, target);

    const QList<RenderedSheet> rendered = reopenAndRender(target, 16, m_out.filePath(QStringLiteral("render")));
    QCOMPARE(rendered.size(), 16);
    for (const RenderedSheet &sheet : rendered) {
        QVERIFY2(sheet.pages > 0, qPrintable(QStringLiteral("sheet %1 has no page").arg(sheet.sheet)));
        QVERIFY(!sheet.firstPage.isNull());
    }
    // Sheets count from 1, the list from 0. The written return type keeps this a reference; plain
    // auto would copy the sheet.
    const auto sheet = [&](int n) -> const RenderedSheet & { return rendered[n - 1]; };

    // 表二 in the lines from 2013: both halves, the line without caption C15, a negative adjustment.
    const RenderedSheet &tbl2 = sheet(2);
    QCOMPARE(tbl2.cell(3, 1).text, QStringLiteral("单位：测试单位"));
    expectAmount(tbl2, 5, 3, 1234567.5, QStringLiteral("1,234,567.50"));
    expectAmount(tbl2, 6, 3, 1000, QStringLiteral("1,000.00"));
    expectAmount(tbl2, 8, 3, -234.5, QStringLiteral("-234.50"));
    expectAmount(tbl2, 15, 3, 7, QStringLiteral("7.00"));
    expectAmount(tbl2, 13, 6, 15, QStringLiteral("15.00"));
    expectAmount(tbl2, 14, 6, -0.5, QStringLiteral("-0.50"));
    expectAmount(tbl2, 16, 6, 1.25, QStringLiteral("1.25"));
    QVERIFY(tbl2.cell(7, 3).isEmpty());
    QCOMPARE(tbl2.cell(5, 1).text, QStringLiteral("一、上年拨入经费结转"));
    QVERIFY(tbl2.cell(15, 1).isEmpty()); // line 11 has no caption
    QCOMPARE(tbl2.cell(15, 2).number, 11.0);
    // The page must show the amount too: a column too narrow for a number prints ### instead.
    QVERIFY(tbl2.pdfText.contains(QStringLiteral("1,234,567.50")));

    // 表十: counts without decimals, zeros of lines 9 to 12 shown as "0", an empty zero head count.
    const RenderedSheet &tbl9 = sheet(14);
    // The sheet numbers are not the table numbers: tbl9 fills sheet 14 and tbl11 sheet 15.
    expectAmount(tbl9, 5, 5, 12, QStringLiteral("12"));
    expectAmount(tbl9, 6, 5, 1234, QStringLiteral("1,234"));
    QVERIFY(tbl9.cell(12, 5).isEmpty());
    expectAmount(tbl9, 13, 5, 0, QStringLiteral("0"));
    expectAmount(tbl9, 14, 5, 12.5, QStringLiteral("12.50"));
    expectAmount(tbl9, 15, 5, 0, QStringLiteral("0"));
    expectAmount(tbl9, 16, 5, 0, QStringLiteral("0"));
    QCOMPARE(tbl9.cell(5, 6).text, QStringLiteral("备注"));
    QCOMPARE(tbl9.cell(16, 6).text, QStringLiteral("人员"));
    QCOMPARE(tbl9.cell(16, 2).text, QStringLiteral("（4）引智归口管理部门人员数"));

    // 表十一: its title, no unit header, amounts in the four blocks, the whole remark in D35.
    const RenderedSheet &tbl11 = sheet(15);
    QCOMPARE(tbl11.cell(1, 1).text, QStringLiteral("2015年测试单位决算汇审表"));
    QVERIFY(tbl11.cell(3, 1).text != QStringLiteral("单位：测试单位"));
    expectAmount(tbl11, 4, 5, 1000, QStringLiteral("1,000.00"));
    expectAmount(tbl11, 15, 5, 2500.75, QStringLiteral("2,500.75"));
    expectAmount(tbl11, 16, 2, 300, QStringLiteral("300.00"));
    expectAmount(tbl11, 16, 4, -20, QStringLiteral("-20.00"));
    expectAmount(tbl11, 18, 4, 5, QStringLiteral("5.00"));
    expectAmount(tbl11, 20, 2, 60, QStringLiteral("60.00"));
    expectAmount(tbl11, 21, 2, 70, QStringLiteral("70.00"));
    expectAmount(tbl11, 34, 5, 999999.99, QStringLiteral("999,999.99"));
    expectAmount(tbl11, 35, 2, 88, QStringLiteral("88.00"));
    QVERIFY(tbl11.cell(37, 2).isEmpty());
    QCOMPARE(tbl11.cell(35, 4).text, remark);
    // One repeat is sought, without its semicolon, because wrapping may break the page's text into
    // lines.
    QVERIFY(tbl11.pdfText.contains(QStringLiteral("澜岳司普通专家经费超计划支出")));

    // The cover and a list sheet still stand where they belong.
    QCOMPARE(sheet(16).cell(4, 2).text, QStringLiteral("测试单位 2015年度"));
    QCOMPARE(sheet(13).cell(8, 2).text, QStringLiteral("甲公司"));
}

QTEST_MAIN(TestYearExport)
#include "tst_year_export.moc"
