/*
 * Builds each path from root(), which is the folder given to setRoot() or else the executable's
 * own. Paths are put together at the call, so a new root holds for later calls, while strings
 * handed out before keep the old one. Nothing here checks that a path exists or creates it.
 */
#include "core/data/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overrideRoot()
{
    static QString r;
    return r;
}
} // namespace

QString ProgramFolder::root()
{
    if (!overrideRoot().isEmpty())
        return overrideRoot();
    return QCoreApplication::applicationDirPath();
}

void ProgramFolder::setRoot(const QString &folder)
{
    // Made absolute now, so that a later change of the working directory does not move a root
    // given as a relative folder.
    overrideRoot() = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

QString ProgramFolder::file(const QString &relativePath)
{
    return QDir(root()).filePath(relativePath);
}

QString ProgramFolder::dataFolder()
{
    return file(QStringLiteral("data"));
}

QString ProgramFolder::dataFile(const QString &name)
{
    return QDir(dataFolder()).filePath(name);
}

QString ProgramFolder::systemDatabase()
{
    return dataFile(QStringLiteral("QZSystem.mdb"));
}

QString ProgramFolder::templateDatabase()
{
    return dataFile(QStringLiteral("NQZModel.mdb"));
}

QString ProgramFolder::yearFolder(const QString &year)
{
    return QDir(dataFolder()).filePath(year);
}

QString ProgramFolder::yearDatabase(const QString &year)
{
    return QDir(yearFolder(year)).filePath(QStringLiteral("QZ%1.mdb").arg(year));
}

QString ProgramFolder::receiveFolder(const QString &year)
{
    return QDir(yearFolder(year)).filePath(QStringLiteral("Receive"));
}
