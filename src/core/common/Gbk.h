#pragma once

#include <QByteArray>
#include <QString>

// Texts as bytes of the GBK code page, for length limits and byte order. Never fails: a character that GBK cannot
// encode counts as "?" (one byte).
namespace Gbk {
QByteArray encode(const QString &text);
int byteLength(const QString &text);
// Ordinal comparison of the GBK bytes (unsigned): <0, 0, >0. A prefix comes first; letter case counts.
int compare(const QString &a, const QString &b);
}
