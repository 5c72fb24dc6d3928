/*
 * Keeps the rows of tblYear and the database file of each year in step while years are created,
 * deleted, imported and exported. Creating and importing both put the year's file in place through
 * replaceYearDatabase; deleting moves the file aside until the row's removal is committed. An
 * import is first staged in the year's Receive folder and proved there, so a rejected file never
 * reaches the year database. Failures travel as QzError, except for cleanup after a committed
 * deletion, which is reported as returned text.
 */
#include "core/frame/AccountYears.h"

#include "core/common/FileCopy.h"
#include "core/common/FileFailure.h"
#include "core/common/FileNames.h"
#include "core/common/QzError.h"
#include "core/data/DatabaseSnapshot.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/Transaction.h"
#include "core/frame/ProgramValues.h"
#include "core/frame/UnitInfo.h"
#include "core/frame/YearImportCheck.h"
#include "core/platform/Archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

void makeFolder(const QString &folder)
{
    if (QDir().mkpath(folder))
        return;
    // An existing folder already counts as success for mkpath, so something found under the name
    // here is reported as being in the way; otherwise the folder is probed for the reason.
    const QString seen = QFileInfo(folder).exists() ? FileFailure::reason(EEXIST) : FileFailure::probe(folder);
    throw QzError(FileFailure::message(QStringLiteral("无法创建文件夹"), folder, seen));
}

// Compares canonical paths, so links and ".." do not hide a match. Both must exist: a missing file
// has an empty canonical path, and two missing files would otherwise compare equal.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}


// Moves a year's database out of its name, so that taking it back stays possible until the row's deletion is
// committed. Returns the new path; empty when there was no file.
QString moveAside(const QString &database)
{
    const QFileInfo info(database);
    if (!info.exists())
        return {};
    if (!info.isFile())
        throw QzError(FileFailure::message(QStringLiteral("无法删除文件"), database, QStringLiteral("它不是一个文件")));
    const QString aside = database + QStringLiteral(".deleted");
    // A deletion whose last cleanup failed can have left a file under this name.
    FileCopy::removeFile(aside);
    if (std::rename(QFile::encodeName(database).constData(), QFile::encodeName(aside).constData()) != 0)
        throw QzError(FileFailure::message(QStringLiteral("无法删除文件"), database, FileFailure::reason(errno)));
    return aside;
}
} // namespace

void AccountYears::replaceYearDatabase(const QString &source, const QString &target, const std::function<void()> &stepDone)
{
    // The callback is optional and runs twice: once the old journals are settled, and once the new
    // file is in place.
    const auto done = [&] {
        if (stepDone)
            stepDone();
    };
    // The old file takes its journal back (or, gone or beyond saving, loses it) before the new file has the name;
    // the copy then goes in by a rename, whole or not at all.
    DatabaseSnapshot::settleJournals(target);
    done();
    CopyFileByStream(source, target);
    done();
}

void AccountYears::removeLeftoverTemporaries()
{
    const QDir data(ProgramFolder::dataFolder());
    // Goes by the folders on disk, not by tblYear, so folders of years that are not listed are
    // swept too.
    for (const QString &year : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        FileCopy::removeLeftoverTemporaries(ProgramFolder::yearFolder(year));
        FileCopy::removeLeftoverTemporaries(ProgramFolder::receiveFolder(year));
    }
}

QStringList AccountYears::list() const
{
    QStringList years;
    Query q(m_system, QStringLiteral("select  nyear from tblYear order by nyear desc "));
    while (q.next())
        years << q.value(0).toString();
    return years;
}

// Writes year only when the answer is Accepted, and then in plain form: " 02015 " becomes "2015".
AccountYears::NewYearCheck AccountYears::checkNewYear(const QString &typed, QString &year) const
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return NewYearCheck::NotANumber;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return NewYearCheck::NotANumber;
    qsizetype first = 0;
    // Stops before the last digit, so "000" is reduced to "0" and not to nothing.
    while (first < text.size() - 1 && text[first] == QLatin1Char('0'))
        ++first;
    const QString digits = text.mid(first);
    // More than four digits count as 0 and fall out of range, so a long number never reaches
    // toInt.
    const int value = digits.size() <= 4 ? digits.toInt() : 0;
    if (value < 2000 || value > 2100)
        return NewYearCheck::OutOfRange;
    if (Query::scalar(m_system, QStringLiteral("select count(*) from tblYear where nyear = ?"), {value}).toInt() > 0)
        return NewYearCheck::AlreadyListed;
    year = QString::number(value);
    return NewYearCheck::Accepted;
}

// Does not look for an existing year: call checkNewYear first, or the template replaces that
// year's database. The row is inserted last, so a failed folder or copy leaves the year unlisted.
void AccountYears::createYear(const QString &year) const
{
    makeFolder(ProgramFolder::yearFolder(year));
    makeFolder(ProgramFolder::receiveFolder(year));
    replaceYearDatabase(ProgramFolder::templateDatabase(), ProgramFolder::yearDatabase(year));
    Query::exec(m_system, QStringLiteral("insert into tblYear (nyear) values (?)"), {year.toInt()});
}

// Throws when the year stays listed, returns a message when it is gone but files remain, and
// returns an empty string when everything was removed.
QString AccountYears::deleteYear(const QString &year) const
{
    const QString database = ProgramFolder::yearDatabase(year);
    QString aside;
    try {
        // Takes SQLite's write lock at once, so a busy database fails here, before the file is
        // moved.
        Transaction write(m_system, Transaction::Start::Immediate);
        Query::exec(m_system, QStringLiteral("delete from tblYear where nyear = ?"), {year.toInt()});
        aside = moveAside(database);
        try {
            write.commit();
        } catch (const QzError &) {
            // The row survives a failed commit, so the file goes back to its name; an empty aside
            // means there was none to move.
            if (!aside.isEmpty())
                QFile::rename(aside, database);
            throw;
        }
    } catch (const QzError &e) {
        // Both values go into one arg call, so a "%2" inside the error text is not taken for a
        // placeholder.
        throw QzError(QStringLiteral("%1\n年度 %2 仍在年度列表中，它的数据库没有改动。").arg(e.text(), year));
    }
    try {
        if (!aside.isEmpty())
            FileCopy::removeFile(aside);
        // The journals wait until after the commit, because a database moved back to its name may
        // still need them.
        DatabaseSnapshot::removeJournals(database);
    } catch (const QzError &e) {
        return QStringLiteral("年度 %1 已从年度列表中删除，但%2").arg(year, e.text());
    }
    return {};
}

bool AccountYears::importNameMatches(const QString &year, const QString &sourcePath)
{
    // Only the start of the file name is compared, case included: for 2015, "QZ2015001.mdb"
    // matches and "qz2015.mdb" does not.
    return QFileInfo(sourcePath).fileName().startsWith(QStringLiteral("QZ") + year);
}

// Leaves tblYear alone. The archive is needed only when the source name does not end in ".mdb".
void AccountYears::importYear(const QString &year, const QString &sourcePath, Archive *archive,
                              const YearImportCheck::Progress &progress)
{
    const QString entryName = QStringLiteral("QZ%1.mdb").arg(year);
    const QString staged = QDir(ProgramFolder::receiveFolder(year)).filePath(entryName);
    makeFolder(ProgramFolder::receiveFolder(year));
    // A file picked from the Receive folder itself is already staged.
    const bool stagedHere = !sameFile(sourcePath, staged);
    if (stagedHere) {
        // Whatever an earlier import left there must never pass for this import's data.
        FileCopy::removeFile(staged);
        if (QFileInfo(sourcePath).fileName().endsWith(QStringLiteral(".mdb"))) {
            // Read as SQLite sees it: what a -wal or a hot journal beside the file holds comes along, as for the
            // data disk and the export.
            DatabaseSnapshot::copy(sourcePath, staged);
        } else {
            if (!archive)
                throw QzError(QStringLiteral("无法解压文件 %1").arg(shown(sourcePath)));
            archive->extractEntry(sourcePath, entryName, staged);
        }
    }
    try {
        // The proof must come before the replacement: when it throws, the year's present database
        // has not been touched.
        YearImportCheck::prove(staged, year, sourcePath, progress);
        replaceYearDatabase(staged, ProgramFolder::yearDatabase(year));
    } catch (const QzError &) {
        // What this import staged goes; a file the user picked from the Receive folder stays.
        if (stagedHere) {
            QFile::remove(staged);
            QFile::remove(staged + QStringLiteral("-journal"));
        }
        throw;
    }
}

QString AccountYears::exportFileName(const QString &year, const QString &unitId, const QString &unitName)
{
    // Begins with the same "QZ" and year that importNameMatches looks for.
    return FileNames::clean(QStringLiteral("QZ") + year + unitId + unitName + QStringLiteral(".mdb"));
}

void AccountYears::openForExport(DbConnection &yearConnection, const QString &year)
{
    yearConnection.open(ProgramFolder::yearDatabase(year));
    // Without a unit record, gsUnitID and gsUnitName keep their earlier values.
    if (const auto unit = UnitInfo::read(yearConnection)) {
        gsUnitID = unit->unitId;
        gsUnitName = unit->unitName;
    }
}

// Only the folder of chosenPath is used; the file name is rebuilt from year and unit, so callers
// should show the returned path, not the chosen one.
QString AccountYears::exportYear(const QString &year, const QString &chosenPath, const QString &unitId,
                                 const QString &unitName)
{
    const QString target =
        QDir(QFileInfo(chosenPath).absolutePath()).filePath(exportFileName(year, unitId, unitName));
    DatabaseSnapshot::copy(ProgramFolder::yearDatabase(year), target);
    return target;
}
