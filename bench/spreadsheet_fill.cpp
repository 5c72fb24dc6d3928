// Fills 20 columns by 2,000 lines through the spreadsheet layer with a row insert after every line, and compares
// that with the least the office can do for the same result: one bulk write of all cells and one insert of all
// rows. No fill of the program steps its rows line by line any more: the report sheets and the audit list insert
// their rows in blocks first and then write their cells in bulk (bench/list_export measures those). What this
// measures is the price of a row step between lines: every step sends the writes gathered so far, so the cells
// travel one line at a time.
#include "core/platform/SpreadsheetError.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/UnoSpreadsheet.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace css;

namespace {

constexpr int lines = 2000;
constexpr int columns = 20;
constexpr int firstRow = 5;
const QString money = QStringLiteral("#,##0.00");

double amount(int line, int column)
{
    return line * 100.25 + column;
}

QString text(int line, int column)
{
    return QStringLiteral("项目%1-%2").arg(line).arg(column);
}

qint64 throughTheLayer(const std::shared_ptr<OfficeProcess> &office)
{
    UnoSpreadsheet sheet(office);
    sheet.newWorkbook();
    QElapsedTimer timer;
    timer.start();
    for (int line = 1; line <= lines; ++line) {
        const int row = firstRow + line - 1;
        sheet.writeNumber(row, 1, line);
        for (int c = 2; c <= 4; ++c)
            sheet.writeText(row, c, text(line, c));
        for (int c = 5; c <= columns; ++c)
            sheet.writeNumber(row, c, amount(line, c), money);
        sheet.insertRows(row + 1, 1);
    }
    sheet.flush();
    const qint64 elapsed = timer.elapsed();
    sheet.quit();
    return elapsed;
}

qint64 inOneBlock(const std::shared_ptr<OfficeProcess> &office)
{
    UnoSpreadsheet sheet(office);
    sheet.newWorkbook();
    QElapsedTimer timer;
    timer.start();
    office->run(QStringLiteral("bench"), [&] {
        uno::Sequence<uno::Sequence<uno::Any>> data(lines);
        uno::Sequence<uno::Any> *rowOut = data.getArray();
        for (int line = 1; line <= lines; ++line, ++rowOut) {
            rowOut->realloc(columns);
            uno::Any *cell = rowOut->getArray();
            cell[0] <<= double(line);
            for (int c = 2; c <= 4; ++c)
                cell[c - 1] <<= rtl::OUString(reinterpret_cast<const sal_Unicode *>(text(line, c).utf16()));
            for (int c = 5; c <= columns; ++c)
                cell[c - 1] <<= amount(line, c);
        }
        const uno::Reference<sheet::XSpreadsheet> active = sheet.activeSheet();
        uno::Reference<sheet::XCellRangeData>(
            active->getCellRangeByPosition(0, firstRow - 1, columns - 1, firstRow + lines - 2), uno::UNO_QUERY_THROW)
            ->setDataArray(data);
        uno::Reference<beans::XPropertySet>(
            active->getCellRangeByPosition(4, firstRow - 1, columns - 1, firstRow + lines - 2), uno::UNO_QUERY_THROW)
            ->setPropertyValue(rtl::OUString("NumberFormat"), uno::Any(sheet.numberFormats().key(money)));
        uno::Reference<table::XColumnRowRange>(active, uno::UNO_QUERY_THROW)
            ->getRows()
            ->insertByIndex(firstRow + lines - 1, lines);
    });
    const qint64 elapsed = timer.elapsed();
    sheet.quit();
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    try {
        const std::shared_ptr<OfficeProcess> office = OfficeProcess::start();
        inOneBlock(office); // the office's first workbook pays for loading its libraries
        const qint64 layer = throughTheLayer(office);
        const qint64 block = inOneBlock(office);
        std::printf("%d columns x %d lines\n", columns, lines);
        std::printf("the old row-by-row path, kept for comparison (no fill of the program takes it)\n");
        std::printf("through the layer, a row insert per line: %lld ms\n", static_cast<long long>(layer));
        std::printf("one bulk write and one block insert:      %lld ms\n", static_cast<long long>(block));
        std::printf("ratio: %.1f\n", double(layer) / double(qMax<qint64>(block, 1)));
    } catch (const SpreadsheetError &e) {
        std::fprintf(stderr, "spreadsheet_fill: %s\n", e.what());
        return 1;
    }
    return 0;
}
