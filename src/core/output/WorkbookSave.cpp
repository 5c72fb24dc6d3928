#include "core/output/WorkbookSave.h"

#include "core/common/FileFailure.h"
#include "core/common/QzError.h"
#include "core/output/RecordingSpreadsheet.h"
#include "core/platform/SpreadsheetError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString &target, const QString &why, const QString &details = {})
{
    throw QzError(FileFailure::message(QStringLiteral("无法保存文件"), target, why) + QStringLiteral("。"), details);
}

// The reason for a failed system call on the temporary file beside the target.
[[noreturn]] void failWith(const QString &target, int error)
{
    fail(target, FileFailure::reason(error, FileFailure::Access::Write, target));
}

[[noreturn]] void failToRead(const QString &target, const QString &source, const QString &why)
{
    fail(target, QStringLiteral("无法读取%1（%2）").arg(FileFailure::quoted(source), why));
}

// Writes all of data to fd; false with errno set when the system refuses.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Copies the whole source into fd; false with errno set when writing fails, readFailure set when reading does.
bool copyInto(QFile &source, int fd, QString &readFailure)
{
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(buffer.data(), buffer.size());
        if (n < 0) {
            readFailure = source.errorString();
            return false;
        }
        if (n == 0)
            return true;
        if (!writeAll(fd, buffer.constData(), n))
            return false;
    }
}

} // namespace

void WorkbookSave::checkTarget(const QString &target)
{
    if (QFileInfo(target).isDir())
        fail(target, FileFailure::reason(EISDIR));
    // The target is replaced, not written into: what counts is whether its folder takes a new file (asked under a
    // name no file has).
    const QString beside = QFileInfo(target).absoluteDir().filePath(QStringLiteral(".saving-XXXXXX"));
    if (const QString why = FileFailure::probe(beside); !why.isEmpty())
        fail(target, why);
}

void WorkbookSave::place(const QString &source, const QString &target)
{
    checkTarget(target);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        const QString seen = FileFailure::probe(source, FileFailure::Access::Read);
        failToRead(target, source, seen.isEmpty() ? in.errorString() : seen);
    }

    // The copy is made under a free name beside the target, with the permissions of any new file there.
    const QFileInfo info(target);
    QByteArray temporary = QFile::encodeName(info.absoluteDir().filePath(QStringLiteral(".saving-XXXXXX")));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        failWith(target, errno);
    bool placed = false;
    const auto cleanUp = qScopeGuard([&] {
        if (!placed)
            ::unlink(temporary.constData());
    });
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = 0;
    QString readFailure;
    if (::fchmod(fd, 0666 & ~mask) != 0 || !copyInto(in, fd, readFailure) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (!readFailure.isEmpty())
        failToRead(target, source, readFailure);
    if (error == 0 && std::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        error = errno;
    if (error != 0)
        failWith(target, error);
    placed = true;
}

void WorkbookSave::save(RecordingSpreadsheet &spreadsheet, const QString &target)
{
    checkTarget(target);
    QTemporaryDir staging;
    if (!staging.isValid()) {
        const QString why = FileFailure::temporaryFolder();
        fail(target, why.isEmpty() ? QStringLiteral("无法建立临时文件夹") : why);
    }
    // The name keeps the target's suffix, which decides the file's format.
    const QString saved = staging.filePath(QStringLiteral("workbook.") + QFileInfo(target).suffix());
    // What kept the save from the folders it writes in: the program's temporary folder, which holds the saved
    // workbook, or the office's own.
    const auto folderTrouble = [&spreadsheet] {
        const QString temporary = FileFailure::temporaryFolder();
        return temporary.isEmpty() ? spreadsheet.workFolderFailure() : temporary;
    };
    QString difference;
    try {
        spreadsheet.saveAs(saved);
        difference = spreadsheet.differenceIn(spreadsheet.readSavedWorkbook(saved));
    } catch (const SpreadsheetError &e) {
        // The user is told of the file they chose, not of the program's temporary one.
        const QString told = QString(e.text()).replace(saved, QDir::toNativeSeparators(target));
        if (const QString why = folderTrouble(); !why.isEmpty())
            fail(target, why, e.details().isEmpty() ? told : told + u'\n' + e.details());
        throw SpreadsheetError(told, e.details());
    }
    if (!difference.isEmpty()) {
        const QString why = folderTrouble();
        fail(target, why.isEmpty() ? difference : why, why.isEmpty() ? QString() : difference);
    }
    place(saved, target);
}
