/*
 * Converts between A1 cell names and row and column pairs, reading the letters as a base-26 number
 * that has no zero digit.
 */
#include "core/output/CellAddress.h"

#include <QRegularExpression>

std::optional<std::pair<int, int>> CellAddress::parse(const QString &cell)
{
    static const QRegularExpression form(QStringLiteral("^([A-Z]{1,3})([1-9][0-9]*)$"));
    const QRegularExpressionMatch m = form.match(cell);
    if (!m.hasMatch())
        return std::nullopt;
    int column = 0;
    for (const QChar ch : m.captured(1))
        column = column * 26 + (ch.unicode() - 'A' + 1);
    return std::pair{m.captured(2).toInt(), column};
}

QString CellAddress::name(int row, int column)
{
    QString letters;
    // Taking 1 off first lets Z stand for 26: column 28 gives B, leaves 1, then gives A, so "AB".
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters + QString::number(row);
}
