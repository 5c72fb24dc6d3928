/*
 * Turns a finding into one sentence: table label, row, a column number where it applies, then the
 * message. line asks formOf whether the column belongs in it, so a new kind needs a place in both
 * switches.
 */
#include "core/entry/LegalityFinding.h"

#include "core/data/ReportTable.h"

using Kind = LegalityFinding::Kind;
using Form = LegalityFinding::Form;

Form LegalityFinding::formOf(Kind kind)
{
    // Without a default branch a compiler can warn about a kind left out.
    switch (kind) {
    case Kind::NegativeAmount:
    case Kind::Blank:
    case Kind::IllegalChars:
        return Form::Cell;
    case Kind::DateBlank:
    case Kind::DateOutsideYear:
        return Form::DatePair;
    case Kind::EndBeforeBegin:
    case Kind::NoDays:
    case Kind::NoExperts:
        break;
    }
    return Form::Line;
}

QString LegalityFinding::line(const QString &yearText) const
{
    QString message;
    switch (kind) {
    case Kind::NegativeAmount:
        message = QStringLiteral("金额不能小于0");
        break;
    case Kind::Blank:
    case Kind::DateBlank:
        message = QStringLiteral("不能为空");
        break;
    case Kind::IllegalChars:
        message = QStringLiteral("包含非法字符“--”或“'”");
        break;
    case Kind::DateOutsideYear:
        message = QStringLiteral("时间不在【") + yearText + QStringLiteral("】年度内");
        break;
    case Kind::EndBeforeBegin:
        message = QStringLiteral("结束时间小于起始时间");
        break;
    case Kind::NoDays:
        message = QStringLiteral("专家来华天数数不能小于0");
        break;
    case Kind::NoExperts:
        message = QStringLiteral("专家人数不能小于0");
        break;
    }
    // Row 5, number 3 and Kind::Blank give “5 行 3 列不能为空” after the label; a whole-line kind skips
    // the column. table must point to a live table here.
    QString text = table->ruleLabel() + (spacedLabel ? QStringLiteral(" ") : QString()) + QString::number(row)
                   + QStringLiteral(" 行 ");
    if (formOf(kind) != Form::Line)
        text += QString::number(number) + QStringLiteral(" 列");
    return text + message;
}
