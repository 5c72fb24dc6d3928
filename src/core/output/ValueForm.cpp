/*
 * Turns a stored value into one spreadsheet call, picked by the form: a number with a display
 * format, a text, or a cleared cell. Amounts and integers first pass through their formatted text,
 * so the number stored is the rounded one that is shown.
 */
#include "core/output/ValueForm.h"

#include "core/common/Currency.h"
#include "core/common/Dates.h"
#include "core/platform/Spreadsheet.h"

namespace {

// The amount as its formatted text says it, so the cell holds what it shows (0.004 becomes 0.00).
double shownAmount(Currency amount, Currency::Format format)
{
    // The result is dereferenced unchecked, which relies on parse accepting whatever format
    // produces.
    return Currency::parse(amount.format(format))->toDouble();
}

void writeAmount(Spreadsheet &sheet, int row, int column, Currency amount, Currency::Format format)
{
    sheet.writeNumber(row, column, shownAmount(amount, format),
                      format == Currency::Format::Money ? ValueForms::moneyFormat : ValueForms::countFormat);
}

} // namespace

void ValueForms::write(Spreadsheet &sheet, int row, int column, ValueForm form, const QVariant &value)
{
    switch (form) {
    case ValueForm::CellMoney:
    case ValueForm::CellCount: {
        const Currency::Format format = form == ValueForm::CellMoney ? Currency::Format::Money : Currency::Format::Count;
        const Currency amount = Currency::fromVariant(value, format);
        // Zero is tested before the amount goes through its formatted text, so one that is not
        // zero here but formats as 0.00 is written as 0 and not cleared.
        if (amount.isZero())
            sheet.clearCell(row, column);
        else
            writeAmount(sheet, row, column, amount, format);
        return;
    }
    case ValueForm::CellMoneyZero: {
        const Currency amount = Currency::fromVariant(value);
        if (amount.isZero())
            sheet.writeNumber(row, column, 0);
        else
            writeAmount(sheet, row, column, amount, Currency::Format::Money);
        return;
    }
    case ValueForm::CellCounter:
        // No zero test here. TemplateFiller passes the line's row less the sheet's base, so on a
        // counted sheet the first line gets 2 and the second 3.
        sheet.writeNumber(row, column, value.toDouble(), QStringLiteral("0"));
        return;
    // TemplateFiller has already put the total's label in place of the first line's value, so both
    // forms write alike here.
    case ValueForm::CellTotalOrText:
    case ValueForm::CellText: {
        const QString text = value.toString();
        if (text.isEmpty())
            sheet.clearCell(row, column);
        else
            sheet.writeText(row, column, text);
        return;
    }
    case ValueForm::CellInt:
    case ValueForm::CellLineNo: {
        // Rounded halves away from zero; a number beyond what an amount holds as the largest count.
        const double number = shownAmount(Currency::fromVariant(value, Currency::Format::Count), Currency::Format::Count);
        // Tested after rounding: 0.4 has become 0 and clears the cell, while 2.5 is written as 3.
        if (number == 0)
            sheet.clearCell(row, column);
        else
            sheet.writeNumber(row, column, number, QStringLiteral("0"));
        return;
    }
    case ValueForm::CellDate: {
        const QDate date = Dates::fromStored(value);
        if (date.isValid())
            sheet.writeText(row, column, date.toString(Dates::displayFormat));
        else
            sheet.clearCell(row, column);
        return;
    }
    }
}
