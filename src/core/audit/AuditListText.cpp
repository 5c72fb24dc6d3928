/*
 * Builds the whole list as one string, encodes it once and writes the bytes in a single call; a
 * list with only its caption row gives an empty file.
 */
#include "core/audit/AuditListText.h"

#include "core/common/Gbk.h"
#include "core/common/GridRows.h"
#include "core/common/QzError.h"

#include <QDir>
#include <QSaveFile>

QByteArray AuditListText::encode(const GridRows &list)
{
    QString text;
    for (int row = 1; row < list.rowCount(); ++row) {
        text += list.cellText(0, row) + QStringLiteral("行：") + list.cellText(1, row) + QStringLiteral("\r\n");
        text += QStringLiteral(" \r\n");
        text += QString(40, QLatin1Char('-')) + QStringLiteral("\r\n");
    }
    return Gbk::encode(text);
}

void AuditListText::write(const QString &path, const GridRows &list)
{
    QSaveFile file(path);
    const QByteArray bytes = encode(list);
    // The calls stop at the first failure, a short write included, and without commit QSaveFile
    // drops its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw QzError(QStringLiteral("写入文件 %1 失败：%2").arg(QDir::toNativeSeparators(path), file.errorString()));
}
