/*
 * Lets an out-of-range number stand while it is typed: validate calls it Intermediate, and the
 * spin box then has fixup correct it.
 */
#include "ui/common/ClampingSpinBox.h"

#include <QRegularExpression>

#include <algorithm>

QValidator::State ClampingSpinBox::validate(QString &input, int &) const
{
    // Nine digits at most keep toInt from overflowing.
    static const QRegularExpression whole(QStringLiteral(R"(^\s*[-+]?[0-9]{0,9}\s*$)"));
    if (!whole.match(input).hasMatch())
        return QValidator::Invalid;
    bool ok = false;
    const int n = input.trimmed().toInt(&ok);
    return ok && n >= minimum() && n <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void ClampingSpinBox::fixup(QString &input) const
{
    bool ok = false;
    const int n = input.trimmed().toInt(&ok);
    // With a range of 1 to 12, 99 becomes 12 and an empty field 1.
    input = QString::number(ok ? std::clamp(n, minimum(), maximum()) : minimum());
}
