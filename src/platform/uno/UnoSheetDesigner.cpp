/*
 * Formats and arranges the sheet that is active in the spreadsheet it was given, through UNO
 * properties of cell ranges, rows, columns and page styles. Cell writes wait in the spreadsheet's
 * batch, so the methods flush it, directly or through a helper, before they change the sheet. Most
 * cell formats end in setRangeProperty, and the header, footer and orientation start from
 * pageStyle. The office calls run inside office().run with a Chinese lead saying what could not be
 * done. addSheet decides which sheet the later calls work on.
 */
#include "platform/uno/UnoSheetDesigner.h"

#include "core/platform/SpreadsheetError.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/UnoSpreadsheet.h"
#include "platform/uno/UnoStrings.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>

using namespace css;

namespace {
// Office lengths are in hundredths of a millimetre.
sal_Int32 hundredths(double millimetres)
{
    // The cast cuts off decimals, so adding 0.5 rounds to the nearest unit: 0.29 mm can come out
    // as 28.999… and still gives 29. This holds for lengths that are not negative.
    return sal_Int32(millimetres * 100.0 + 0.5);
}
} // namespace

void UnoSheetDesigner::addSheet(const QString &name)
{
    // Waiting writes belong to the sheet active until now and must reach it before another becomes
    // active.
    m_spreadsheet.flush();
    const uno::Reference<sheet::XSpreadsheetDocument> document = m_spreadsheet.document();
    if (!document.is())
        throw SpreadsheetError(QStringLiteral("电子表格程序中没有打开的工作簿。"));
    // activateSheet counts sheets from 1, insertNewByName from 0. In a workbook of three sheets
    // the new one gets position 4 and is inserted at index 3.
    int position = 1;
    m_spreadsheet.office().run(QStringLiteral("无法添加工作表“%1”").arg(name), [&] {
        const uno::Reference<sheet::XSpreadsheets> sheets = document->getSheets();
        const uno::Reference<container::XIndexAccess> indexed(sheets, uno::UNO_QUERY_THROW);
        if (m_sheets == 0) {
            uno::Reference<container::XNamed>(indexed->getByIndex(0), uno::UNO_QUERY_THROW)->setName(toOUString(name));
        } else {
            position = indexed->getCount() + 1;
            sheets->insertNewByName(toOUString(name), sal_Int16(position - 1));
        }
    });
    // Reached only when the calls above did not throw, so after a failure on the first sheet the
    // next call again names the first sheet. m_sheets counts successful calls, not the sheets of
    // the workbook.
    ++m_sheets;
    m_spreadsheet.activateSheet(position);
}

void UnoSheetDesigner::writeFormula(const QString &cell, const QString &formula)
{
    m_spreadsheet.flush();
    m_spreadsheet.office().run(QStringLiteral("无法在 %1 写入公式").arg(cell), [&] {
        const uno::Reference<table::XCellRange> range = m_spreadsheet.activeSheet()->getCellRangeByName(toOUString(cell));
        // Position 0, 0 is relative to the range: given "B2:C3", only B2 gets the formula.
        // setFormula expects English function names.
        range->getCellByPosition(0, 0)->setFormula(toOUString(formula));
    });
}

void UnoSheetDesigner::setRangeProperty(const QString &range, const char *name, const uno::Any &value)
{
    // A waiting number may carry a format of its own; sent later, it would replace the one set
    // here.
    m_spreadsheet.flush();
    m_spreadsheet.office().run(QStringLiteral("无法设置 %1 的格式").arg(range), [&] {
        const uno::Reference<beans::XPropertySet> cells(
            m_spreadsheet.activeSheet()->getCellRangeByName(toOUString(range)), uno::UNO_QUERY_THROW);
        cells->setPropertyValue(OUString::createFromAscii(name), value);
    });
}

void UnoSheetDesigner::setNumberFormat(const QString &range, const QString &code)
{
    sal_Int32 key = 0;
    // The key is fetched in a run of its own, so that a code the office refuses is reported by the
    // code and not by the range.
    m_spreadsheet.office().run(QStringLiteral("无法使用数字格式“%1”").arg(code),
                               [&] { key = m_spreadsheet.numberFormats().key(code); });
    setRangeProperty(range, "NumberFormat", uno::Any(key));
}

void UnoSheetDesigner::merge(const QString &range)
{
    m_spreadsheet.flush();
    m_spreadsheet.office().run(QStringLiteral("无法合并 %1").arg(range), [&] {
        uno::Reference<util::XMergeable>(m_spreadsheet.activeSheet()->getCellRangeByName(toOUString(range)),
                                         uno::UNO_QUERY_THROW)
            ->merge(true);
    });
}

void UnoSheetDesigner::setWrapped(const QString &range)
{
    setRangeProperty(range, "IsTextWrapped", uno::Any(true));
}

void UnoSheetDesigner::setShrunkToFit(const QString &range)
{
    setRangeProperty(range, "ShrinkToFit", uno::Any(true));
}

void UnoSheetDesigner::setBold(const QString &range)
{
    // The office keeps separate character properties for Western and Asian scripts. Without the
    // second call Chinese text would stay as it was.
    setRangeProperty(range, "CharWeight", uno::Any(awt::FontWeight::BOLD));
    setRangeProperty(range, "CharWeightAsian", uno::Any(awt::FontWeight::BOLD));
}

void UnoSheetDesigner::setFontSize(const QString &range, double points)
{
    // The height properties are of type float, so the double is narrowed before it goes into the
    // Any.
    setRangeProperty(range, "CharHeight", uno::Any(float(points)));
    setRangeProperty(range, "CharHeightAsian", uno::Any(float(points)));
}

// The words are matched exactly, in lower case. An unknown one throws before anything is flushed
// or changed.
void UnoSheetDesigner::setAlignment(const QString &range, const QString &horizontal)
{
    table::CellHoriJustify justify;
    if (horizontal == QLatin1String("left"))
        justify = table::CellHoriJustify_LEFT;
    else if (horizontal == QLatin1String("center"))
        justify = table::CellHoriJustify_CENTER;
    else if (horizontal == QLatin1String("right"))
        justify = table::CellHoriJustify_RIGHT;
    else
        throw SpreadsheetError(QStringLiteral("未知的对齐方式“%1”。").arg(horizontal));
    setRangeProperty(range, "HoriJustify", uno::Any(justify));
}

void UnoSheetDesigner::setVerticalAlignment(const QString &range, const QString &vertical)
{
    // Unlike the horizontal property, which takes an enum, this one takes a whole number from the
    // CellVertJustify2 constants.
    sal_Int32 justify;
    if (vertical == QLatin1String("top"))
        justify = table::CellVertJustify2::TOP;
    else if (vertical == QLatin1String("center"))
        justify = table::CellVertJustify2::CENTER;
    else if (vertical == QLatin1String("bottom"))
        justify = table::CellVertJustify2::BOTTOM;
    else
        throw SpreadsheetError(QStringLiteral("未知的对齐方式“%1”。").arg(vertical));
    setRangeProperty(range, "VertJustify", uno::Any(justify));
}

void UnoSheetDesigner::setBorders(const QString &range)
{
    table::BorderLine2 line;
    line.LineStyle = table::BorderLineStyle::SOLID;
    // In hundredths of a millimetre, so 0.26 mm.
    line.LineWidth = 26;
    table::TableBorder2 border;
    border.TopLine = border.BottomLine = border.LeftLine = border.RightLine = line;
    // These are the lines between the cells inside the range; the four above frame it.
    border.HorizontalLine = border.VerticalLine = line;
    // The office applies only the lines marked valid. A line left unmarked would keep the look it
    // had.
    border.IsTopLineValid = border.IsBottomLineValid = border.IsLeftLineValid = border.IsRightLineValid = true;
    border.IsHorizontalLineValid = border.IsVerticalLineValid = true;
    setRangeProperty(range, "TableBorder2", uno::Any(border));
}

void UnoSheetDesigner::setColumnWidth(const QString &column, double millimetres)
{
    m_spreadsheet.flush();
    m_spreadsheet.office().run(QStringLiteral("无法设置第 %1 列的列宽").arg(column), [&] {
        // The column comes as letters, and adding "1" makes a cell address of it: "C" becomes
        // "C1", whose only column, index 0, is C.
        const uno::Reference<table::XColumnRowRange> range(
            m_spreadsheet.activeSheet()->getCellRangeByName(toOUString(column + QStringLiteral("1"))), uno::UNO_QUERY_THROW);
        uno::Reference<beans::XPropertySet>(range->getColumns()->getByIndex(0), uno::UNO_QUERY_THROW)
            ->setPropertyValue(OUString("Width"), uno::Any(hundredths(millimetres)));
    });
}

void UnoSheetDesigner::setRowHeight(int row, double millimetres)
{
    m_spreadsheet.flush();
    m_spreadsheet.office().run(QStringLiteral("无法设置第 %1 行的行高").arg(row), [&] {
        // The rows are taken from the whole sheet, so index row - 1 is the sheet's own row: row 5
        // is index 4. A later fitRows on the row replaces this height with the optimal one.
        const uno::Reference<table::XColumnRowRange> range(m_spreadsheet.activeSheet(), uno::UNO_QUERY_THROW);
        uno::Reference<beans::XPropertySet>(range->getRows()->getByIndex(row - 1), uno::UNO_QUERY_THROW)
            ->setPropertyValue(OUString("Height"), uno::Any(hundredths(millimetres)));
    });
}

// The style is found by the sheet's current name, so a sheet renamed between two calls would no
// longer lead to the style made before.
uno::Reference<beans::XPropertySet> UnoSheetDesigner::pageStyle()
{
    m_spreadsheet.flush();
    uno::Reference<beans::XPropertySet> style;
    m_spreadsheet.office().run(QStringLiteral("无法设置工作表的页面样式"), [&] {
        const uno::Reference<sheet::XSpreadsheet> sheet = m_spreadsheet.activeSheet();
        const OUString name = uno::Reference<container::XNamed>(sheet, uno::UNO_QUERY_THROW)->getName();
        const uno::Reference<container::XNameContainer> styles(
            uno::Reference<style::XStyleFamiliesSupplier>(m_spreadsheet.document(), uno::UNO_QUERY_THROW)
                ->getStyleFamilies()
                ->getByName(OUString("PageStyles")),
            uno::UNO_QUERY_THROW);
        if (!styles->hasByName(name)) {
            const uno::Reference<uno::XInterface> created =
                uno::Reference<lang::XMultiServiceFactory>(m_spreadsheet.document(), uno::UNO_QUERY_THROW)
                    ->createInstance(OUString("com.sun.star.style.PageStyle"));
            // The style must be in the family before the sheet refers to it, because the sheet's
            // PageStyle property holds only a name.
            styles->insertByName(name, uno::Any(created));
            uno::Reference<beans::XPropertySet>(sheet, uno::UNO_QUERY_THROW)->setPropertyValue(OUString("PageStyle"), uno::Any(name));
        }
        styles->getByName(name) >>= style;
    });
    return style;
}

void UnoSheetDesigner::setHeaderOrFooter(bool header, const QString &text)
{
    // pageStyle does its own run with its own failure text, so it is called before the run below.
    const uno::Reference<beans::XPropertySet> style = pageStyle();
    m_spreadsheet.office().run(QStringLiteral("无法设置工作表的页眉页脚"), [&] {
        // An empty text only switches the part off; its old content stays in the style.
        style->setPropertyValue(OUString(header ? "HeaderIsOn" : "FooterIsOn"), uno::Any(!text.isEmpty()));
        if (text.isEmpty())
            return;
        const uno::Reference<lang::XMultiServiceFactory> factory(m_spreadsheet.document(), uno::UNO_QUERY_THROW);
        // A page style holds separate contents for right and left pages. Both get the same text,
        // so that it does not depend on the side a page falls on.
        for (const char *side : {"Right", "Left"}) {
            const OUString property = OUString::createFromAscii(side) + OUString(header ? "PageHeaderContent" : "PageFooterContent");
            uno::Reference<sheet::XHeaderFooterContent> content;
            style->getPropertyValue(property) >>= content;
            for (const uno::Reference<text::XText> &part : {content->getLeftText(), content->getRightText()})
                part->setString(OUString());
            const uno::Reference<text::XText> centre = content->getCenterText();
            // The pieces below are appended, so whatever the part already held has to go first.
            centre->setString(OUString());
            // The text is cut at each "&P" and a page number field goes between the pieces: "- &P
            // -" gives "- ", field, " -". "&P" alone gives two empty pieces with one field between
            // them.
            const QStringList pieces = text.split(QStringLiteral("&P"));
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                if (i > 0) {
                    // A field can sit in only one place, so a new one is made for each "&P" and
                    // each side.
                    const uno::Reference<text::XTextContent> number(
                        factory->createInstance(OUString("com.sun.star.text.TextField.PageNumber")), uno::UNO_QUERY_THROW);
                    centre->insertTextContent(centre->getEnd(), number, false);
                }
                centre->insertString(centre->getEnd(), toOUString(pieces[i]), false);
            }
            // The content read from the style is a copy; the edits take effect only when it is set
            // back.
            style->setPropertyValue(property, uno::Any(content));
        }
    });
}

void UnoSheetDesigner::setPageHeader(const QString &text)
{
    setHeaderOrFooter(true, text);
}

void UnoSheetDesigner::setPageFooter(const QString &text)
{
    setHeaderOrFooter(false, text);
}

void UnoSheetDesigner::setLandscape()
{
    const uno::Reference<beans::XPropertySet> style = pageStyle();
    m_spreadsheet.office().run(QStringLiteral("无法设置工作表的页面方向"), [&] {
        bool landscape = false;
        style->getPropertyValue(OUString("IsLandscape")) >>= landscape;
        // Without this return a second call would swap the sides back while the flag still said
        // landscape.
        if (landscape)
            return;
        awt::Size size;
        style->getPropertyValue(OUString("Size")) >>= size;
        style->setPropertyValue(OUString("IsLandscape"), uno::Any(true));
        // The flag alone does not turn the paper, so width and height are swapped too: A4 goes
        // from 21000 by 29700 to 29700 by 21000.
        style->setPropertyValue(OUString("Size"), uno::Any(awt::Size(size.Height, size.Width)));
    });
}
