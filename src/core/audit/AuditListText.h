#pragma once

#include <QByteArray>
#include <QString>

class GridRows;

// The audit window's list as a text file: for every row after the caption row, the running number and the rule
// text joined by "行：", a line holding one blank and a line of 40 hyphens; GBK ("?" for what GBK lacks), CR LF.
class AuditListText
{
public:
    static QByteArray encode(const GridRows &list);
    // Writes through a temporary file beside the target and replaces it only when complete: on a failure the
    // target stays as it was and QzError says why.
    static void write(const QString &path, const GridRows &list);
};
