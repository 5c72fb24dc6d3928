#include "core/output/TemplateFiller.h"

#include "core/common/Clock.h"
#include "core/common/Gbk.h"
#include "core/common/QzError.h"
#include "core/data/OneRecordTable.h"
#include "core/data/Query.h"
#include "core/output/CellAddress.h"
#include "core/output/ListRowPlan.h"
#include "core/platform/Spreadsheet.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

// "C7" as row 7, column 3.
std::pair<int, int> cellPosition(const QString &cell)
{
    if (const auto position = CellAddress::parse(cell))
        return *position;
    throw QzError(QStringLiteral("单元格地址“%1”无效。").arg(cell));
}

void tell(const TemplateFiller::SheetDone &done, int sheet)
{
    if (done)
        done(sheet);
}

// Fits the rows of a list sheet's long texts with one call, from the first of them to the last. Each call costs
// the office a pass over the sheet, so fitting them one run at a time costs a long list minutes. The rows between
// hold one line of text each, which a fit leaves at the height the templates give them. An optimally sized row
// stays so as its cells are written, so fitting after a sheet's writes leaves the heights that a fit before or
// after each long text would.
void fitLongTextRows(Spreadsheet &spreadsheet, const QList<int> &rows)
{
    if (rows.isEmpty())
        return;
    const auto [first, last] = std::minmax_element(rows.cbegin(), rows.cend());
    spreadsheet.fitRows(*first, *last - *first + 1);
}

} // namespace

TemplateFiller::TemplateFiller(Spreadsheet &spreadsheet, const DbConnection &database, OutputValues values)
    : m_spreadsheet(spreadsheet), m_database(database), m_values(std::move(values))
{
}

void TemplateFiller::fill(const SheetFill &fill, const SheetDone &done)
{
    if (const auto *fixed = std::get_if<FixedSheet>(&fill)) {
        FillFixedSheet(*fixed);
        tell(done, fixed->sheet);
    } else if (const auto *cover = std::get_if<CoverSheet>(&fill)) {
        fillCover(*cover);
        tell(done, cover->sheet);
    } else {
        FillListSheet(std::get<ListSheets>(fill), done);
    }
}

void TemplateFiller::writeHeading(SheetHeading heading)
{
    switch (heading) {
    case SheetHeading::UnitHeader:
        m_spreadsheet.writeText(3, 1, QStringLiteral("单位：") + m_values.unitName);
        break;
    case SheetHeading::CurrencyHeader:
        m_spreadsheet.writeText(3, 1, QStringLiteral("单位：") + m_values.currency);
        break;
    case SheetHeading::AuditTitle:
        m_spreadsheet.writeText(1, 1, m_values.year + QStringLiteral("年") + m_values.unitName + QStringLiteral("决算汇审表"));
        break;
    case SheetHeading::None:
        break;
    }
}

void TemplateFiller::FillFixedSheet(const FixedSheet &sheet)
{
    m_spreadsheet.activateSheet(sheet.sheet);
    writeHeading(sheet.heading);
    Query record(m_database, OneRecordTable::select(sheet.columns, sheet.table));
    if (!record.next())
        return;
    for (const FixedCell &cell : sheet.cells) {
        const auto [row, column] = cellPosition(cell.cell);
        ValueForms::write(m_spreadsheet, row, column, cell.form, record.value(cell.field));
    }
}

void TemplateFiller::FillListSheet(const ListSheets &table, const SheetDone &done)
{
    QList<QSqlRecord> lines;
    {
        Query query(m_database, table.query);
        while (query.next())
            lines << query.raw().record();
    }
    if (lines.isEmpty() && !table.headedWhenEmpty) {
        for (const ListSheet &sheet : table.sheets)
            tell(done, sheet.sheet);
        return;
    }
    for (const ListSheet &sheet : table.sheets) {
        m_spreadsheet.activateSheet(sheet.sheet);
        writeHeading(SheetHeading::UnitHeader);
        if (lines.isEmpty()) {
            if (table.outputWhenEmpty)
                tell(done, sheet.sheet);
            continue;
        }
        // The row steps of all lines are worked out first and sent as a few block deletes and inserts; each
        // line then goes into the row where the steps leave it, so the writes travel in bulk.
        QList<int> lineRows;
        for (qsizetype i = 0; i < lines.size(); ++i)
            lineRows << (sheet.countedRows ? int(i) + 2 : lines[i].value(QStringLiteral("nLineID")).toInt()) + sheet.rowBase;
        const ListRowPlan plan(lineRows, sheet.insertOffset, sheet.trailingRows, sheet.keptRows);
        for (const ListRowPlan::Block &block : plan.deletes())
            m_spreadsheet.deleteRows(block.row, block.count);
        for (const ListRowPlan::Block &block : plan.inserts())
            m_spreadsheet.insertRows(block.row, block.count);
        // The rows of long texts are fitted once the sheet's lines are written, so that the writes are not
        // broken up by the fits.
        QList<int> fitted;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int row = plan.finalRow(int(i));
            if (row == 0)
                continue; // deleted again below a later line
            for (const ListColumn &column : sheet.columns) {
                const QVariant stored = lines[i].value(column.field);
                if (column.fitBytes > 0 && Gbk::byteLength(stored.toString()) > column.fitBytes)
                    fitted << row;
                QVariant value = stored;
                if (column.form == ValueForm::CellCounter)
                    value = lineRows[i] - sheet.rowBase;
                else if (column.form == ValueForm::CellTotalOrText && i == 0)
                    value = QStringLiteral("合计");
                ValueForms::write(m_spreadsheet, row, column.column, column.form, value);
            }
        }
        fitLongTextRows(m_spreadsheet, fitted);
        tell(done, sheet.sheet);
    }
}

void TemplateFiller::fillCover(const CoverSheet &cover)
{
    m_spreadsheet.activateSheet(cover.sheet);
    const auto text = [this](std::pair<int, int> cell, const QString &value) {
        ValueForms::write(m_spreadsheet, cell.first, cell.second, ValueForm::CellText, value);
    };
    const QString unitAndYear = m_values.unitName + QLatin1Char(' ') + m_values.year + QStringLiteral("年度");
    if (cover.datedToday) {
        const QDate today = Clock::today();
        text(CoverSheet::datedUnitAndYear, unitAndYear);
        text(CoverSheet::fillYear, QString::number(today.year()));
        text(CoverSheet::fillMonth, QString::number(today.month()));
        text(CoverSheet::fillDay, QString::number(today.day()));
    } else {
        text(CoverSheet::unitAndYear, unitAndYear);
        text(CoverSheet::closingDate, m_values.year + QStringLiteral("年12月31日"));
    }
    text(CoverSheet::unitMaster, m_values.unitMaster);
    text(CoverSheet::financeMaster, m_values.financeMaster);
    text(CoverSheet::lister, m_values.lister);
}
