#include "platform/uno/UnoSpreadsheet.h"

#include "core/common/FileFailure.h"
#include "core/platform/SpreadsheetError.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/PdfPreviewWindow.h"
#include "platform/uno/PdfPrinting.h"
#include "platform/uno/UnoStrings.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/io/IOException.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XCellFormatRangesSupplier.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/util/Date.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <future>
#include <initializer_list>
#include <utility>

using namespace css;

namespace {

// Writes gathered beyond this many cells are sent before the next one is taken.
constexpr std::size_t batchLimit = 20000;

UnoSpreadsheet::PreviewShower &previewShower()
{
    static UnoSpreadsheet::PreviewShower shower;
    return shower;
}

uno::Sequence<beans::PropertyValue> properties(std::initializer_list<std::pair<const char *, uno::Any>> values)
{
    uno::Sequence<beans::PropertyValue> result(sal_Int32(values.size()));
    beans::PropertyValue *out = result.getArray();
    for (const auto &[name, value] : values) {
        out->Name = OUString::createFromAscii(name);
        out->Value = value;
        ++out;
    }
    return result;
}

void closeDocument(const uno::Reference<uno::XInterface> &document)
{
    const uno::Reference<util::XCloseable> closeable(document, uno::UNO_QUERY);
    if (closeable.is())
        closeable->close(true);
}

QString noWorkbook()
{
    return QStringLiteral("不能作为工作簿读取，文件是空的、不完整或已损坏。");
}

// What no spreadsheet filter recognises, a cut-off or damaged workbook among it, the office reads as text.
bool readAsText(const uno::Reference<lang::XComponent> &component)
{
    for (const beans::PropertyValue &arg : uno::Reference<frame::XModel>(component, uno::UNO_QUERY_THROW)->getArgs()) {
        OUString filter;
        if (arg.Name == "FilterName" && (arg.Value >>= filter) && filter.startsWith("Text"))
            return true;
    }
    return false;
}

QString filterFor(const QString &path)
{
    return QFileInfo(path).suffix().compare(QStringLiteral("xlt"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("MS Excel 97 Vorlage/Template")
               : QStringLiteral("MS Excel 97");
}

// The fields of a text written by the office's CSV export: fields between commas, a field in double quotes
// holding commas, line breaks and doubled quotes.
QList<QStringList> csvRows(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch != QLatin1Char('"'))
                field += ch;
            else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += text[++i];
            else
                quoted = false;
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
        } else if (ch == QLatin1Char(',')) {
            row.append(std::exchange(field, {}));
        } else if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            row.append(std::exchange(field, {}));
            rows.append(std::exchange(row, {}));
        } else {
            field += ch;
        }
    }
    if (!field.isEmpty() || !row.isEmpty())
        rows.append(row << field);
    return rows;
}

// A temporary folder of the program's own that could not be made: the system's temporary folder is named.
[[noreturn]] void noTemporaryFolder(const QString &lead)
{
    const QString why = FileFailure::temporaryFolder();
    throw SpreadsheetError(lead + QStringLiteral("：") + (why.isEmpty() ? QStringLiteral("无法建立临时文件夹") : why)
                           + QStringLiteral("。"));
}

// The texts a sheet shows, row by row from A1: the office writes the sheet as CSV in one call, each cell as shown.
// Asking cell by cell costs a round trip to the office for each of them, minutes for a long list.
QList<QStringList> shownTexts(const uno::Reference<sheet::XSpreadsheetDocument> &document,
                              const uno::Reference<sheet::XSpreadsheet> &sheet)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        noTemporaryFolder(QStringLiteral("无法读取工作表"));
    const QString path = folder.filePath(QStringLiteral("shown.csv"));
    const sal_Int16 index =
        uno::Reference<sheet::XCellRangeAddressable>(sheet, uno::UNO_QUERY_THROW)->getRangeAddress().Sheet;
    // Comma, double quote, UTF-8, from line 1, no column formats, the document's language, texts quoted only where
    // they must be, numbers unquoted, contents as shown, no formulas, blanks kept, the sheet counted from 1.
    const QString options = QStringLiteral("44,34,76,1,,0,false,true,true,false,false,%1").arg(index + 1);
    uno::Reference<frame::XStorable>(document, uno::UNO_QUERY_THROW)
        ->storeToURL(fileUrl(path), properties({{"FilterName", uno::Any(OUString("Text - txt - csv (StarCalc)"))},
                                                {"FilterOptions", uno::Any(toOUString(options))}}));
    // The office names the file after the sheet it holds; it is the only file of the folder.
    const QStringList written = QDir(folder.path()).entryList(QDir::Files);
    QFile file(written.size() == 1 ? folder.filePath(written.first()) : path);
    if (!file.open(QIODevice::ReadOnly))
        throw SpreadsheetError(QStringLiteral("无法读取临时文件“%1”（%2）。").arg(file.fileName(), file.errorString()));
    return csvRows(QString::fromUtf8(file.readAll()));
}

// The used area of a sheet: its address and the cells' values, numbers and texts only. Empty rows when nothing is
// used.
struct UsedValues
{
    table::CellRangeAddress address;
    uno::Reference<sheet::XSheetCellCursor> cursor;
    QList<QList<SheetCell>> rows;
};

UsedValues usedValues(const uno::Reference<sheet::XSpreadsheet> &sheet)
{
    UsedValues used;
    used.cursor = sheet->createCursor();
    const uno::Reference<sheet::XUsedAreaCursor> area(used.cursor, uno::UNO_QUERY_THROW);
    area->gotoStartOfUsedArea(false);
    area->gotoEndOfUsedArea(true);
    used.address = uno::Reference<sheet::XCellRangeAddressable>(used.cursor, uno::UNO_QUERY_THROW)->getRangeAddress();
    const uno::Sequence<uno::Sequence<uno::Any>> data =
        uno::Reference<sheet::XCellRangeData>(used.cursor, uno::UNO_QUERY_THROW)->getDataArray();

    bool anything = false;
    for (const uno::Sequence<uno::Any> &values : data) {
        QList<SheetCell> row;
        for (const uno::Any &value : values) {
            SheetCell cell;
            double number = 0;
            OUString text;
            if (value >>= number) {
                cell.kind = SheetCell::Kind::Number;
                cell.number = number;
            } else if ((value >>= text) && !text.isEmpty()) {
                cell.kind = SheetCell::Kind::Text;
                cell.text = toQString(text);
            }
            anything = anything || !cell.isEmpty();
            row.append(cell);
        }
        used.rows.append(row);
    }
    if (!anything)
        used.rows.clear();
    return used;
}

SheetArea readUsedArea(const uno::Reference<sheet::XSpreadsheetDocument> &document,
                       const uno::Reference<sheet::XSpreadsheet> &sheet)
{
    UsedValues used = usedValues(sheet);
    if (used.rows.isEmpty())
        return SheetArea();
    const table::CellRangeAddress &address = used.address;
    QList<QList<SheetCell>> &rows = used.rows;
    const uno::Reference<sheet::XSheetCellCursor> &cursor = used.cursor;

    // Which numbers are dates: the ranges of one format each, and their formats' types.
    UnoNumberFormats formats(document);
    const uno::Reference<container::XIndexAccess> formatRanges =
        uno::Reference<sheet::XCellFormatRangesSupplier>(cursor, uno::UNO_QUERY_THROW)->getCellFormatRanges();
    for (sal_Int32 i = 0; i < formatRanges->getCount(); ++i) {
        const uno::Reference<beans::XPropertySet> range(formatRanges->getByIndex(i), uno::UNO_QUERY_THROW);
        sal_Int32 key = 0;
        range->getPropertyValue(OUString("NumberFormat")) >>= key;
        if (!formats.isDate(key))
            continue;
        const table::CellRangeAddress part =
            uno::Reference<sheet::XCellRangeAddressable>(range, uno::UNO_QUERY_THROW)->getRangeAddress();
        for (sal_Int32 r = part.StartRow; r <= part.EndRow; ++r)
            for (sal_Int32 c = part.StartColumn; c <= part.EndColumn; ++c) {
                const int rr = r - address.StartRow, cc = c - address.StartColumn;
                if (rr >= 0 && rr < rows.size() && cc >= 0 && cc < rows[rr].size())
                    rows[rr][cc].isDate = rows[rr][cc].isNumber();
            }
    }

    util::Date nullDate(30, 12, 1899);
    uno::Reference<beans::XPropertySet>(document, uno::UNO_QUERY_THROW)->getPropertyValue(OUString("NullDate")) >>= nullDate;
    const QDate dayZero(nullDate.Year, nullDate.Month, nullDate.Day);
    std::optional<QList<QStringList>> shown; // asked for at the first number
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) {
            SheetCell &cell = rows[r][c];
            if (!cell.isNumber())
                continue;
            if (!shown)
                shown = shownTexts(document, sheet);
            cell.text = shown->value(address.StartRow + r).value(address.StartColumn + c);
            if (cell.isDate)
                cell.date = SheetCell::dayOf(dayZero, cell.number);
        }
    return SheetArea(address.StartRow + 1, address.StartColumn + 1, std::move(rows));
}

} // namespace

UnoSpreadsheet::UnoSpreadsheet(std::shared_ptr<OfficeProcess> office) : m_office(std::move(office))
{
    if (!m_office)
        throw SpreadsheetError(QStringLiteral("无法启动电子表格程序。"));
}

UnoSpreadsheet::~UnoSpreadsheet()
{
    try {
        quit();
    } catch (...) {
        // quitting from a destructor: whatever failed, the office is released
    }
}

void UnoSpreadsheet::installStarter()
{
    OfficeProcess::removeStaleProfiles();
    Spreadsheet::setStarter([] { return std::make_unique<UnoSpreadsheet>(OfficeProcess::start()); });
}

void UnoSpreadsheet::setPreviewShower(PreviewShower shower)
{
    previewShower() = std::move(shower);
}

OfficeProcess &UnoSpreadsheet::office()
{
    if (!m_office)
        throw SpreadsheetError(QStringLiteral("电子表格程序已经结束。"));
    return *m_office;
}

void UnoSpreadsheet::run(const QString &failureLead, const std::function<void()> &calls)
{
    if (!m_office)
        throw SpreadsheetError(failureLead + QStringLiteral("：电子表格程序已经结束。"));
    m_office->run(failureLead, calls);
}

void UnoSpreadsheet::requireWorkbook() const
{
    if (!m_document.is() || !m_activeSheet.is())
        throw SpreadsheetError(QStringLiteral("电子表格程序中没有打开的工作簿。"));
}

uno::Reference<sheet::XSpreadsheet> UnoSpreadsheet::sheetAt(int sheet) const
{
    requireWorkbook();
    const uno::Reference<container::XIndexAccess> sheets(m_document->getSheets(), uno::UNO_QUERY_THROW);
    if (sheet < 1 || sheet > sheets->getCount())
        throw SpreadsheetError(QStringLiteral("%1中没有第 %2 个工作表（共 %3 个）。")
                                   .arg(m_workbookName.isEmpty() ? QStringLiteral("工作簿") : m_workbookName)
                                   .arg(sheet)
                                   .arg(sheets->getCount()));
    uno::Reference<sheet::XSpreadsheet> result;
    sheets->getByIndex(sheet - 1) >>= result;
    return result;
}

// The rows of the active sheet, kept for the row steps and fits of a fill.
uno::Reference<table::XTableRows> UnoSpreadsheet::activeRows()
{
    requireWorkbook();
    if (!m_activeRows.is())
        m_activeRows = uno::Reference<table::XColumnRowRange>(m_activeSheet, uno::UNO_QUERY_THROW)->getRows();
    return m_activeRows;
}

void UnoSpreadsheet::load(const QString &url, bool asTemplate)
{
    if (m_document.is())
        close();
    const QString lead = asTemplate ? QStringLiteral("无法打开模板文件“%1”").arg(QUrl(url).toLocalFile())
                                    : QStringLiteral("无法建立工作簿");
    run(lead, [&] {
        const uno::Reference<frame::XComponentLoader> loader(m_office->desktop(), uno::UNO_QUERY_THROW);
        const uno::Reference<lang::XComponent> component = loader->loadComponentFromURL(
            toOUString(url), OUString("_blank"), 0,
            properties({{"AsTemplate", uno::Any(asTemplate)},
                        {"Hidden", uno::Any(true)},
                        {"MacroExecutionMode", uno::Any(document::MacroExecMode::NEVER_EXECUTE)}}));
        const uno::Reference<sheet::XSpreadsheetDocument> document(component, uno::UNO_QUERY);
        if (!document.is() || (asTemplate && readAsText(component))) {
            closeDocument(component);
            throw SpreadsheetError(lead + QStringLiteral("：")
                                   + (document.is() ? noWorkbook() : QStringLiteral("不是电子表格文件。")));
        }
        m_document = document;
        m_workbookName = asTemplate ? QStringLiteral("模板文件“%1”").arg(QUrl(url).toLocalFile()) : QString();
        m_formats = UnoNumberFormats(m_document);
        // Chinese text prints in its Simplified Chinese glyph forms.
        uno::Reference<beans::XPropertySet>(m_document, uno::UNO_QUERY_THROW)
            ->setPropertyValue(OUString("CharLocaleAsian"), uno::Any(lang::Locale(OUString("zh"), OUString("CN"), OUString())));
        const uno::Reference<frame::XModel> model(m_document, uno::UNO_QUERY_THROW);
        const uno::Reference<sheet::XSpreadsheetView> view(model->getCurrentController(), uno::UNO_QUERY);
        m_activeSheet = view.is() ? view->getActiveSheet() : uno::Reference<sheet::XSpreadsheet>();
        m_activeRows.clear();
        if (!m_activeSheet.is()) {
            const uno::Reference<container::XIndexAccess> sheets(m_document->getSheets(), uno::UNO_QUERY_THROW);
            sheets->getByIndex(0) >>= m_activeSheet;
        }
    });
}

void UnoSpreadsheet::openTemplate(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw SpreadsheetError(QStringLiteral("找不到模板文件“%1”。").arg(path));
    // The office makes a new workbook of an empty file, whose sheets would be missing only later.
    if (QFileInfo(path).size() == 0)
        throw SpreadsheetError(QStringLiteral("无法打开模板文件“%1”：").arg(path) + noWorkbook());
    load(toQString(fileUrl(path)), true);
}

void UnoSpreadsheet::newWorkbook()
{
    load(QStringLiteral("private:factory/scalc"), false);
}

void UnoSpreadsheet::activateSheet(int sheet)
{
    flush();
    run(QStringLiteral("无法激活第 %1 个工作表").arg(sheet), [&] {
        const uno::Reference<sheet::XSpreadsheet> target = sheetAt(sheet);
        const uno::Reference<frame::XModel> model(m_document, uno::UNO_QUERY_THROW);
        const uno::Reference<sheet::XSpreadsheetView> view(model->getCurrentController(), uno::UNO_QUERY);
        if (view.is()) {
            view->setActiveSheet(target);
        }
        m_activeSheet = target;
        m_activeRows.clear();
    });
}

void UnoSpreadsheet::put(int row, int column, WriteBatch::Write write)
{
    requireWorkbook();
    if (row < 1 || column < 1)
        throw SpreadsheetError(QStringLiteral("单元格位置无效（第 %1 行，第 %2 列）。").arg(row).arg(column));
    if (m_batch.size() >= batchLimit)
        flush();
    m_batch.put(row, column, std::move(write));
}

void UnoSpreadsheet::writeText(int row, int column, const QString &text)
{
    if (text.isEmpty())
        put(row, column, {WriteBatch::Write::Kind::Clear, {}, 0, {}});
    else
        put(row, column, {WriteBatch::Write::Kind::Text, text, 0, {}});
}

void UnoSpreadsheet::writeNumber(int row, int column, double value, const QString &format)
{
    put(row, column, {WriteBatch::Write::Kind::Number, {}, value, format});
}

void UnoSpreadsheet::clearCell(int row, int column)
{
    put(row, column, {WriteBatch::Write::Kind::Clear, {}, 0, {}});
}

void UnoSpreadsheet::flush()
{
    if (m_batch.isEmpty())
        return;
    WriteBatch batch;
    std::swap(batch, m_batch);
    run(QStringLiteral("无法写入单元格"), [&] {
        requireWorkbook();
        const auto formatted = [](const WriteBatch::Write &w) {
            return w.kind == WriteBatch::Write::Kind::Number && !w.format.isEmpty() ? w.format : QString();
        };
        // Every format the office sets makes it lay out the rows of its cells again, which costs little while the
        // cells are still empty and a great deal once they hold long texts: formats go first, the cells after.
        // A list's rows carry the formats of the template row they were inserted below, so a block whose cells
        // all show the format already is left alone.
        for (const auto &[block, code] : batch.blocks(formatted)) {
            const uno::Reference<beans::XPropertySet> range(
                m_activeSheet->getCellRangeByPosition(block.firstColumn - 1, block.firstRow - 1,
                                                      block.lastColumn - 1, block.lastRow - 1),
                uno::UNO_QUERY_THROW);
            const OUString property("NumberFormat");
            sal_Int32 current = -1;
            if (uno::Reference<beans::XPropertyState>(range, uno::UNO_QUERY_THROW)->getPropertyState(property)
                    != beans::PropertyState_AMBIGUOUS_VALUE
                && (range->getPropertyValue(property) >>= current) && m_formats.shows(current, code))
                continue;
            range->setPropertyValue(property, uno::Any(m_formats.key(code)));
        }
        const auto all = [](const WriteBatch::Write &) { return QStringLiteral(""); };
        for (const auto &[block, key] : batch.blocks(all)) {
            uno::Sequence<uno::Sequence<uno::Any>> data(block.lastRow - block.firstRow + 1);
            uno::Sequence<uno::Any> *rowOut = data.getArray();
            for (int r = block.firstRow; r <= block.lastRow; ++r, ++rowOut) {
                rowOut->realloc(block.lastColumn - block.firstColumn + 1);
                uno::Any *cellOut = rowOut->getArray();
                for (int c = block.firstColumn; c <= block.lastColumn; ++c, ++cellOut) {
                    const WriteBatch::Write &write = batch.at(r, c);
                    switch (write.kind) {
                    case WriteBatch::Write::Kind::Text: *cellOut <<= toOUString(write.text); break;
                    case WriteBatch::Write::Kind::Number: *cellOut <<= write.value; break;
                    case WriteBatch::Write::Kind::Clear: *cellOut <<= OUString(); break;
                    }
                }
            }
            const uno::Reference<table::XCellRange> range = m_activeSheet->getCellRangeByPosition(
                block.firstColumn - 1, block.firstRow - 1, block.lastColumn - 1, block.lastRow - 1);
            uno::Reference<sheet::XCellRangeData>(range, uno::UNO_QUERY_THROW)->setDataArray(data);
        }
    });
}

void UnoSpreadsheet::fitRows(int row, int count)
{
    flush();
    const QString lead = count == 1 ? QStringLiteral("无法调整第 %1 行的行高").arg(row)
                                    : QStringLiteral("无法调整第 %1 至 %2 行的行高").arg(row).arg(row + count - 1);
    if (row < 1 || count < 1)
        throw SpreadsheetError(lead + QStringLiteral("：行的位置无效。"));
    run(lead, [&] {
        requireWorkbook();
        // The rows of a range take the property in one call.
        const uno::Reference<table::XCellRange> rows = m_activeSheet->getCellRangeByPosition(0, row - 1, 0, row + count - 2);
        uno::Reference<beans::XPropertySet>(uno::Reference<table::XColumnRowRange>(rows, uno::UNO_QUERY_THROW)->getRows(),
                                            uno::UNO_QUERY_THROW)
            ->setPropertyValue(OUString("OptimalHeight"), uno::Any(true));
    });
}

void UnoSpreadsheet::insertRows(int row, int count)
{
    flush();
    run(QStringLiteral("无法在第 %1 行插入行").arg(row), [&] {
        requireWorkbook();
        activeRows()->insertByIndex(row - 1, count);
    });
}

void UnoSpreadsheet::deleteRows(int row, int count)
{
    flush();
    run(QStringLiteral("无法删除第 %1 行").arg(row), [&] {
        requireWorkbook();
        activeRows()->removeByIndex(row - 1, count);
    });
}

void UnoSpreadsheet::exportSheet(int sheet, const QString &pdfPath)
{
    flush();
    run(QStringLiteral("无法输出第 %1 个工作表").arg(sheet), [&] {
        const uno::Reference<sheet::XSpreadsheet> target = sheetAt(sheet);
        const uno::Sequence<beans::PropertyValue> filterData = properties({{"Selection", uno::Any(target)}});
        uno::Reference<frame::XStorable>(m_document, uno::UNO_QUERY_THROW)
            ->storeToURL(fileUrl(pdfPath), properties({{"FilterName", uno::Any(OUString("calc_pdf_Export"))},
                                                       {"FilterData", uno::Any(filterData)}}));
    });
}

QString UnoSpreadsheet::sheetName(int sheet)
{
    flush();
    QString name;
    run(QStringLiteral("无法读取第 %1 个工作表的名称").arg(sheet),
        [&] { name = toQString(uno::Reference<container::XNamed>(sheetAt(sheet), uno::UNO_QUERY_THROW)->getName()); });
    return name;
}

void UnoSpreadsheet::printSheet(int sheet, const QString &jobName)
{
    // The office's own printing of a hidden workbook prints the sheet selected when the file was saved, not
    // the active one, and changing that selection unsettles the office. So the sheet goes to the printer as
    // the same pages that its preview shows.
    // The sheet is named as the user knows it, by its tab in the workbook.
    QTemporaryDir folder;
    if (!folder.isValid())
        noTemporaryFolder(QStringLiteral("无法打印工作表“%1”").arg(sheetName(sheet)));
    const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
    exportSheet(sheet, pdf);
    const QString failure = printPdf(pdf, jobName);
    if (!failure.isEmpty())
        throw SpreadsheetError(QStringLiteral("无法打印工作表“%1”：").arg(sheetName(sheet)) + failure);
}

void UnoSpreadsheet::previewSheets(const QList<SheetPreview> &sheets)
{
    flush();
    // Each sheet's PDF lives in a folder of its own until its window is closed.
    struct Converted
    {
        std::unique_ptr<QTemporaryDir> folder;
        QString pdf;
    };
    const auto convert = [this](int sheet) {
        Converted converted{std::make_unique<QTemporaryDir>(), {}};
        if (!converted.folder->isValid())
            noTemporaryFolder(QStringLiteral("无法预览"));
        converted.pdf = converted.folder->filePath(QStringLiteral("preview.pdf"));
        exportSheet(sheet, converted.pdf);
        return converted;
    };
    const PreviewShower &shower = previewShower();
    const auto show = [&](const QString &pdf, const QString &jobName) {
        if (shower)
            shower(pdf, QStringLiteral("打印预览"), jobName);
        else
            PdfPreviewWindow::showModal(pdf, QStringLiteral("打印预览"), jobName);
    };
    if (sheets.isEmpty())
        return;
    Converted current = convert(sheets.first().sheet);
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        // While the user reads a sheet, the office converts the next one. Nothing else calls the office until the
        // window is closed, the workbook was saved before the first preview, and a conversion only writes its
        // own PDF; its failure reaches the user when the window before it is closed. Leaving this scope waits
        // for the conversion, so that the office is free again whatever the window did.
        std::future<Converted> next;
        if (i + 1 < sheets.size())
            next = std::async(std::launch::async, convert, sheets[i + 1].sheet);
        show(current.pdf, sheets[i].jobName);
        if (next.valid())
            current = next.get();
    }
}

void UnoSpreadsheet::saveAs(const QString &path)
{
    flush();
    const QString lead = QStringLiteral("无法保存文件“%1”").arg(path);
    if (!QFileInfo(path).absoluteDir().exists())
        throw SpreadsheetError(lead + QStringLiteral("：文件夹不存在。"));
    run(lead, [&] {
        requireWorkbook();
        uno::Reference<frame::XStorable>(m_document, uno::UNO_QUERY_THROW)
            ->storeToURL(fileUrl(path), properties({{"FilterName", uno::Any(toOUString(filterFor(path)))},
                                                    {"Overwrite", uno::Any(true)}}));
    });
}

void UnoSpreadsheet::markSaved()
{
    flush();
    run(QStringLiteral("无法标记工作簿"), [&] {
        requireWorkbook();
        uno::Reference<util::XModifiable>(m_document, uno::UNO_QUERY_THROW)->setModified(false);
    });
}

void UnoSpreadsheet::close()
{
    // Writes not sent yet would be lost with the workbook anyway.
    m_batch.clear();
    if (!m_document.is())
        return;
    const uno::Reference<sheet::XSpreadsheetDocument> document = std::exchange(m_document, {});
    m_workbookName.clear();
    m_activeSheet.clear();
    m_activeRows.clear();
    m_formats = UnoNumberFormats();
    run(QStringLiteral("无法关闭工作簿"), [&] { closeDocument(document); });
}

void UnoSpreadsheet::setVisible(bool visible)
{
    // The office itself stays hidden: the program shows previews in its own window.
    m_visible = visible;
}

void UnoSpreadsheet::quit()
{
    if (!m_office)
        return;
    try {
        close();
    } catch (const SpreadsheetError &) {
        // the office ends below whatever the workbook did
    }
    m_document.clear();
    m_activeSheet.clear();
    m_activeRows.clear();
    // The office ends with the last spreadsheet that uses it.
    m_office.reset();
}

SheetArea UnoSpreadsheet::readWorksheet(const QString &path, const QString &sheetName)
{
    return readPicked(path, [&](const uno::Reference<sheet::XSpreadsheetDocument> &document, const QString &lead) {
        uno::Reference<sheet::XSpreadsheet> sheet;
        if (sheetName.isEmpty()) {
            const uno::Reference<container::XIndexAccess> sheets(document->getSheets(), uno::UNO_QUERY_THROW);
            sheets->getByIndex(0) >>= sheet;
        } else {
            const uno::Reference<container::XNameAccess> sheets(document->getSheets(), uno::UNO_QUERY_THROW);
            if (!sheets->hasByName(toOUString(sheetName)))
                throw SpreadsheetError(lead + QStringLiteral("：没有名为“%1”的工作表。").arg(sheetName));
            sheets->getByName(toOUString(sheetName)) >>= sheet;
        }
        return sheet;
    });
}

SheetArea UnoSpreadsheet::readWorksheet(const QString &path, int position)
{
    return readPicked(path, [&](const uno::Reference<sheet::XSpreadsheetDocument> &document, const QString &lead) {
        const uno::Reference<container::XIndexAccess> sheets(document->getSheets(), uno::UNO_QUERY_THROW);
        if (position < 1 || position > sheets->getCount())
            throw SpreadsheetError(lead + QStringLiteral("：工作簿中没有第 %1 个工作表（共 %2 个）。")
                                              .arg(position)
                                              .arg(sheets->getCount()));
        uno::Reference<sheet::XSpreadsheet> sheet;
        sheets->getByIndex(position - 1) >>= sheet;
        return sheet;
    });
}

SheetArea UnoSpreadsheet::readPicked(const QString &path, const SheetPicker &pick)
{
    SheetArea area;
    readOpened(path, [&](const uno::Reference<sheet::XSpreadsheetDocument> &document, const QString &lead) {
        area = readUsedArea(document, pick(document, lead));
    });
    return area;
}

QList<Spreadsheet::SavedSheet> UnoSpreadsheet::readSavedWorkbook(const QString &path)
{
    QList<SavedSheet> saved;
    readOpened(path, [&](const uno::Reference<sheet::XSpreadsheetDocument> &document, const QString &) {
        const uno::Reference<container::XIndexAccess> sheets(document->getSheets(), uno::UNO_QUERY_THROW);
        for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
            uno::Reference<sheet::XSpreadsheet> sheet;
            sheets->getByIndex(i) >>= sheet;
            UsedValues used = usedValues(sheet);
            const QString name = toQString(uno::Reference<container::XNamed>(sheet, uno::UNO_QUERY_THROW)->getName());
            saved.append({name, SheetArea(used.address.StartRow + 1, used.address.StartColumn + 1, std::move(used.rows))});
        }
    });
    return saved;
}

QString UnoSpreadsheet::workFolderFailure()
{
    return m_office ? m_office->workFolderFailure() : QString();
}

void UnoSpreadsheet::readOpened(const QString &path, const OpenedReader &read)
{
    const QString lead = QStringLiteral("无法读取文件“%1”").arg(path);
    if (!QFileInfo(path).isFile())
        throw SpreadsheetError(QStringLiteral("找不到文件“%1”。").arg(path));
    // What keeps the file from being read is told in the user's words before the office could say it its own way.
    QFile readable(path);
    errno = 0;
    if (!readable.open(QIODevice::ReadOnly))
        throw SpreadsheetError(FileFailure::message(QStringLiteral("无法读取文件"), path,
                                                    FileFailure::reason(errno ? errno : EIO, FileFailure::Access::Read,
                                                                        path)));
    readable.close();
    // The office makes a new workbook of an empty file.
    if (QFileInfo(path).size() == 0)
        throw SpreadsheetError(lead + QStringLiteral("：") + noWorkbook());
    run(lead, [&] {
        const uno::Reference<frame::XComponentLoader> loader(m_office->desktop(), uno::UNO_QUERY_THROW);
        uno::Reference<lang::XComponent> component;
        try {
            component = loader->loadComponentFromURL(
                fileUrl(path), OUString("_blank"), 0,
                properties({{"ReadOnly", uno::Any(true)},
                            {"Hidden", uno::Any(true)},
                            {"MacroExecutionMode", uno::Any(document::MacroExecMode::NEVER_EXECUTE)},
                            {"UpdateDocMode", uno::Any(document::UpdateDocMode::NO_UPDATE)}}));
        } catch (const io::IOException &) {
            // The file could be read: the office found no workbook in it.
            throw SpreadsheetError(lead + QStringLiteral("：") + noWorkbook());
        } catch (const lang::IllegalArgumentException &) {
            throw SpreadsheetError(lead + QStringLiteral("：") + noWorkbook());
        }
        struct Closer {
            uno::Reference<lang::XComponent> component;
            ~Closer()
            {
                try {
                    closeDocument(component);
                } catch (...) {
                    // a workbook that was only read has nothing to lose
                }
            }
        } closer{component};
        const uno::Reference<sheet::XSpreadsheetDocument> document(component, uno::UNO_QUERY);
        if (!document.is())
            throw SpreadsheetError(lead + QStringLiteral("：不是电子表格文件。"));
        if (readAsText(component))
            throw SpreadsheetError(lead + QStringLiteral("：") + noWorkbook());
        read(document, lead);
    });
}
