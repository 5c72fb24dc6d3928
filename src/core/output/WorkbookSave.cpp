#include "core/output/WorkbookSave.h"

#include "core/common/QzError.h"
#include "core/output/WriteFailure.h"
#include "core/platform/Spreadsheet.h"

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

[[noreturn]] void fail(const QString &target, const QString &why)
{
    throw QzError(QStringLiteral("无法保存文件“%1”：%2。").arg(QDir::toNativeSeparators(target), why));
}

// Writes all of data to fd; false with errno set when the system refuses.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(size, 1 << 20)));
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

} // namespace

void WorkbookSave::checkTarget(const QString &target)
{
    if (const QString problem = WriteFailure::folderProblem(target); !problem.isEmpty())
        fail(target, problem);
    QByteArray probe = QFile::encodeName(QFileInfo(target).absoluteDir().filePath(QStringLiteral(".saving-XXXXXX")));
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        fail(target, WriteFailure::reason(errno));
    ::close(fd);
    ::unlink(probe.constData());
}

void WorkbookSave::place(const QString &source, const QString &target)
{
    if (const QString problem = WriteFailure::folderProblem(target); !problem.isEmpty())
        fail(target, problem);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        fail(target, QStringLiteral("无法读取“%1”（%2）").arg(QDir::toNativeSeparators(source), in.errorString()));
    const QByteArray content = in.readAll();

    // The copy is made under a free name beside the target, with the permissions of any new file there.
    const QFileInfo info(target);
    QByteArray temporary = QFile::encodeName(info.absoluteDir().filePath(QStringLiteral(".saving-XXXXXX")));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        fail(target, WriteFailure::reason(errno));
    bool placed = false;
    const auto cleanUp = qScopeGuard([&] {
        if (!placed)
            ::unlink(temporary.constData());
    });
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = 0;
    if (::fchmod(fd, 0666 & ~mask) != 0 || !writeAll(fd, content.constData(), content.size()) || ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
        error = errno;
    if (error != 0)
        fail(target, WriteFailure::reason(error));
    placed = true;
}

void WorkbookSave::save(Spreadsheet &spreadsheet, const QString &target)
{
    checkTarget(target);
    QTemporaryDir staging;
    if (!staging.isValid())
        fail(target, QStringLiteral("无法建立临时文件夹（%1）").arg(staging.errorString()));
    // The name keeps the target's suffix, which decides the file's format.
    const QString saved = staging.filePath(QStringLiteral("workbook.") + QFileInfo(target).suffix());
    spreadsheet.saveAs(saved);
    place(saved, target);
}
