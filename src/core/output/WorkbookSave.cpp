#include "core/output/WorkbookSave.h"

#include "core/platform/Spreadsheet.h"
#include "core/platform/SpreadsheetError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A free name beside the target. The name keeps the target's suffix, which decides the file's format; the
// file itself is made by the save, so it gets the permissions of any new file.
QString temporaryName(const QFileInfo &target)
{
    QTemporaryFile reserved(target.absoluteDir().filePath(QStringLiteral(".saving-XXXXXX.") + target.suffix()));
    if (!reserved.open())
        throw SpreadsheetError(QStringLiteral("无法保存文件“%1”：%2").arg(target.filePath(), reserved.errorString()));
    return reserved.fileName(); // removed again when reserved goes
}

} // namespace

void WorkbookSave::save(Spreadsheet &spreadsheet, const QString &target)
{
    const QString temporary = temporaryName(QFileInfo(target));
    try {
        spreadsheet.saveAs(temporary);
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
            throw SpreadsheetError(QStringLiteral("无法保存文件“%1”：%2")
                                       .arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }
}
