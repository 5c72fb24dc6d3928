// The largest figures a year can hold, exported through the real office into every report template: each
// number cell of every sheet must show its figure whole, in its cell's width at its own font size or, where the
// cell shrinks its text to fit, at no less than 6 points; and no printed page shows "###".
#include "OutputFixture.h"

#include "core/common/Currency.h"
#include "core/data/TableSchema.h"
#include "core/output/ExportRun.h"
#include "platform/uno/UnoSpreadsheet.h"
#include "platform/uno/UnoStrings.h"
#include "support/SharedOffice.h"
#include "support/WorkbookRender.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XMergeable.hpp>

#include <QTemporaryDir>
#include <QtTest>

using namespace css;

namespace {

// What the shown figures must keep: a text drawn smaller to fit its cell stays readable on paper.
constexpr double kSmallestPoints = 6.0;
// The office widens a column set to its optimal width by 2 mm beyond what its texts need.
constexpr int kOptimalExtra = 199; // hundredths of a millimetre

const QString kScratch = QStringLiteral("量宽");
const QString kLargestTyped = Currency::largestTyped().toPlainString();
const QString kLargestCount = Currency::largestTyped(Currency::Format::Count).toPlainString();
// The largest sum a save stores: a total line, a 合计 and every figure of a one-record table, whose computed
// lines are sums.
const QString kLargestTotal = QString::number(Currency::maxUnits() / 10000) + QStringLiteral(".00");

bool isFigure(ColumnKind kind)
{
    return kind == ColumnKind::Money || kind == ColumnKind::Count || kind == ColumnKind::Days;
}

QStringList storedColumns(const OutputFixture &f, const QString &table)
{
    QStringList names;
    Query q(f.database, QStringLiteral("pragma table_info(%1)").arg(table));
    while (q.next())
        names << q.value(1).toString();
    return names;
}

// Every report table at its largest: a one-record table with the largest sum in every figure; a list with its
// total line at the largest sum and two lines at the largest typed figure, one of each sign, with the largest
// sum as their line total.
void fillWithLargestFigures(const OutputFixture &f)
{
    const QStringList oneRecord{QStringLiteral("tbl1"), QStringLiteral("tbl2"), QStringLiteral("tbl9"),
                                QStringLiteral("tbl11")};
    for (int n = 1; n <= 11; ++n) {
        const QString table = QStringLiteral("tbl%1").arg(n);
        const QStringList present = storedColumns(f, table);
        QStringList figures, counts;
        for (const ColumnMetadata &c : TableSchema::find(table)->columns())
            if (isFigure(c.kind) && present.contains(c.name))
                (c.kind == ColumnKind::Money ? figures : counts) << c.name;
        figures += counts;
        f.sql(QStringLiteral("delete from %1").arg(table));
        const auto insert = [&](int line, const QString &label, const std::function<QString(const QString &)> &value) {
            QStringList columns{QStringLiteral("nLineID")}, values{QString::number(line)};
            for (const char *text : {"sProjectID", "sName1"})
                if (!label.isEmpty() && present.contains(QLatin1String(text)))
                    columns << QLatin1String(text), values << QLatin1Char('\'') + label + QLatin1Char('\'');
            for (const QString &column : figures)
                columns << column, values << value(column);
            f.sql(QStringLiteral("insert into %1 (%2) values (%3)").arg(table, columns.join(u','), values.join(u',')));
        };
        if (oneRecord.contains(table)) {
            insert(1, {}, [](const QString &) { return QLatin1Char('-') + kLargestTotal; });
            continue;
        }
        insert(2, QStringLiteral("合计"), [](const QString &) { return QLatin1Char('-') + kLargestTotal; });
        for (const int line : {3, 4}) {
            const QString sign = line == 3 ? QString() : QStringLiteral("-");
            insert(line, QStringLiteral("P%1").arg(line), [&](const QString &column) {
                return sign + (column == QLatin1String("dTotal") ? kLargestTotal
                               : counts.contains(column)         ? kLargestCount
                                                                  : kLargestTyped);
            });
        }
    }
}

template<class T> uno::Reference<T> as(const uno::Reference<uno::XInterface> &object)
{
    return uno::Reference<T>(object, uno::UNO_QUERY_THROW);
}

uno::Reference<beans::XPropertySet> props(const uno::Reference<uno::XInterface> &object)
{
    return as<beans::XPropertySet>(object);
}

sal_Int32 columnWidth(const uno::Reference<sheet::XSpreadsheet> &sheet, sal_Int32 column)
{
    const uno::Reference<table::XTableColumns> columns = as<table::XColumnRowRange>(sheet)->getColumns();
    sal_Int32 width = 0;
    props(columns->getByIndex(column).get<uno::Reference<uno::XInterface>>())->getPropertyValue(OUString("Width")) >>= width;
    return width;
}

QString cellName(sal_Int32 column, sal_Int32 row)
{
    QString letters;
    for (sal_Int32 c = column + 1; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row + 1);
}

// Asks the office, for every number cell of the workbook's sheets, whether its shown text fits: the text's
// width comes from a copy of the cell in a sheet of its own, unmerged and unshrunk, set to its optimal width;
// its room is the width of the cell's merged area. Returns one line for each cell that does not fit.
QStringList shortfalls(UnoSpreadsheet &workbook)
{
    QStringList found;
    const uno::Reference<sheet::XSpreadsheets> sheets = workbook.document()->getSheets();
    const uno::Reference<container::XIndexAccess> indexed = as<container::XIndexAccess>(sheets);
    const sal_Int16 count = sal_Int16(indexed->getCount());
    sheets->insertNewByName(toOUString(kScratch), count);
    const uno::Reference<sheet::XSpreadsheet> scratch = as<sheet::XSpreadsheet>(indexed->getByIndex(count).get<uno::Reference<uno::XInterface>>());
    const uno::Reference<sheet::XCellRangeMovement> mover = as<sheet::XCellRangeMovement>(scratch);
    const uno::Reference<beans::XPropertySet> scratchColumn = props(
        as<table::XColumnRowRange>(scratch)->getColumns()->getByIndex(0).get<uno::Reference<uno::XInterface>>());
    for (sal_Int16 s = 0; s < count; ++s) {
        const uno::Reference<sheet::XSpreadsheet> sheet = as<sheet::XSpreadsheet>(indexed->getByIndex(s).get<uno::Reference<uno::XInterface>>());
        const QString sheetName = toQString(as<container::XNamed>(sheet)->getName());
        const uno::Reference<sheet::XSheetCellRanges> numbers =
            as<sheet::XCellRangesQuery>(sheet)->queryContentCells(sheet::CellFlags::VALUE);
        const uno::Reference<container::XEnumeration> cells = numbers->getCells()->createEnumeration();
        while (cells->hasMoreElements()) {
            const uno::Reference<table::XCell> cell = as<table::XCell>(cells->nextElement().get<uno::Reference<uno::XInterface>>());
            const table::CellAddress at = as<sheet::XCellAddressable>(cell)->getCellAddress();
            const QString text = toQString(as<text::XText>(cell)->getString());

            const uno::Reference<sheet::XSheetCellCursor> area =
                sheet->createCursorByRange(as<sheet::XSheetCellRange>(sheet->getCellRangeByPosition(at.Column, at.Row, at.Column, at.Row)));
            area->collapseToMergedArea();
            const table::CellRangeAddress merged = as<sheet::XCellRangeAddressable>(area)->getRangeAddress();
            sal_Int32 room = 0;
            for (sal_Int32 c = merged.StartColumn; c <= merged.EndColumn; ++c)
                room += columnWidth(sheet, c);

            mover->copyRange(table::CellAddress(count, 0, 0), table::CellRangeAddress(s, at.Column, at.Row, at.Column, at.Row));
            const uno::Reference<table::XCellRange> copy = scratch->getCellRangeByPosition(0, 0, 0, 0);
            as<util::XMergeable>(copy)->merge(false);
            props(copy)->setPropertyValue(OUString("ShrinkToFit"), uno::Any(false));
            props(copy)->setPropertyValue(OUString("IsTextWrapped"), uno::Any(false));
            scratchColumn->setPropertyValue(OUString("OptimalWidth"), uno::Any(true));
            sal_Int32 optimal = 0;
            scratchColumn->getPropertyValue(OUString("Width")) >>= optimal;
            const sal_Int32 needed = optimal - kOptimalExtra;
            if (needed <= room)
                continue;

            bool shrinks = false;
            float points = 0;
            props(cell)->getPropertyValue(OUString("ShrinkToFit")) >>= shrinks;
            props(cell)->getPropertyValue(OUString("CharHeight")) >>= points;
            const double shrunk = points * double(room) / double(needed);
            if (shrinks && shrunk >= kSmallestPoints)
                continue;
            const QString where = QStringLiteral("%1 %2 \"%3\"").arg(sheetName, cellName(at.Column, at.Row), text);
            found << (shrinks ? QStringLiteral("%1: shrinks to %2 pt in %3 mm").arg(where).arg(shrunk, 0, 'f', 1).arg(room / 100.0)
                              : QStringLiteral("%1: needs %2 mm, has %3 mm, %4 mm short")
                                    .arg(where)
                                    .arg(needed / 100.0)
                                    .arg(room / 100.0)
                                    .arg((needed - room) / 100.0));
        }
    }
    sheets->removeByName(toOUString(kScratch));
    return found;
}

} // namespace

class TestAmountWidths : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void largestFiguresShowWhole_data();
    void largestFiguresShowWhole();

private:
    std::unique_ptr<SharedOffice> m_office;
    QTemporaryDir m_out;
};

void TestAmountWidths::initTestCase()
{
    QVERIFY(m_out.isValid());
    m_office = std::make_unique<SharedOffice>();
}

void TestAmountWidths::cleanupTestCase()
{
    m_office.reset();
}

void TestAmountWidths::largestFiguresShowWhole_data()
{
    QTest::addColumn<QString>("dataVersion");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("sheets");
    QTest::newRow("NModel2011") << "新版本数据" << "2012" << 15;
    QTest::newRow("NModel2013") << "新版本数据" << "2013" << 16;
    QTest::newRow("NModel2015") << "新版本数据" << "2015" << 16;
    QTest::newRow("NModel") << "新版本数据" << "2010" << 13;
    QTest::newRow("Model") << "老版本数据" << "2010" << 11;
}

void TestAmountWidths::largestFiguresShowWhole()
{
    QFETCH(QString, dataVersion);
    QFETCH(QString, year);
    QFETCH(int, sheets);
    OutputFixture f(year, OutputFixture::Sheets::Installed);
    fillWithLargestFigures(f);
    const QString target = m_out.filePath(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".xls"));
    ExportRun::run(f.database, YearBreakpoints::traits(dataVersion, year.toInt()), f.values, target);

    QStringList failures;
    {
        const std::unique_ptr<Spreadsheet> opened = Spreadsheet::start();
        auto &workbook = dynamic_cast<UnoSpreadsheet &>(*opened);
        workbook.openTemplate(target);
        workbook.office().run(QStringLiteral("无法量取单元格的宽度"), [&] { failures = shortfalls(workbook); });
        workbook.quit();
    }
    const QString keep = qEnvironmentVariable("QZ_KEEP_RENDER");
    const QString folder = QDir(keep.isEmpty() ? m_out.path() : keep).filePath(QString::fromUtf8(QTest::currentDataTag()));
    for (const RenderedSheet &sheet : reopenAndRender(target, sheets, folder)) {
        if (sheet.pdfText.contains(QLatin1String("###")))
            failures << QStringLiteral("sheet %1 prints \"###\"").arg(sheet.sheet);
    }
    for (const QString &failure : std::as_const(failures))
        qWarning().noquote() << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 cells do not show their figures whole").arg(failures.size())));
}

QTEST_MAIN(TestAmountWidths)
#include "tst_amount_widths.moc"
