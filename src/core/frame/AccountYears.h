#pragma once

#include "core/frame/YearImportCheck.h"

#include <QString>
#include <QStringList>

#include <functional>

class Archive;
class DbConnection;

// The account years: the rows of tblYear in the system database, and for each year the folder data/<year> with
// its database and the Receive folder through which an import passes. The operations throw QzError when they
// fail; what the user is told is up to the caller.
class AccountYears
{
public:
    enum class NewYearCheck { Accepted, NotANumber, OutOfRange, AlreadyListed };

    explicit AccountYears(const DbConnection &system) : m_system(system) {}

    // The listed years as texts, newest first.
    QStringList list() const;

    // Checks a year typed for a new account year: decimal digits only (surrounding blanks ignored), 2000 to 2100,
    // not yet listed. When accepted, year receives its canonical form ("02012" is "2012").
    NewYearCheck checkNewYear(const QString &typed, QString &year) const;
    // The folders (kept when they exist), a copy of the template database (replacing a file left behind) and the
    // row. A failed copy leaves the year unlisted.
    void createYear(const QString &year) const;
    // The row, then the year's database file; the folders stay. The row's deletion runs in a write transaction
    // taken first, and the file is moved out of its name before that commits: either both go or, when the system
    // database cannot be written or the file cannot be moved, nothing changes (QzError says why). A missing file
    // counts as removed. Returns what was left behind once the row went (empty when nothing was).
    QString deleteYear(const QString &year) const;

    // The file to import must be named after the year: its name begins with "QZ" + year.
    static bool importNameMatches(const QString &year, const QString &sourcePath);
    // Makes the file the year's database. A name ending in ".mdb" (that letter case) is a database file, any other
    // is an archive from which the entry QZ<year>.mdb is taken. Either is staged in the Receive folder, must pass
    // YearImportCheck, and only then replaces the year's database. A failure leaves the year as it was and removes
    // what this import staged; the QzError says why.
    static void importYear(const QString &year, const QString &sourcePath, Archive *archive,
                           const YearImportCheck::Progress &progress = {});

    // The name of an exported copy: "QZ" + year + unit code + unit name + ".mdb", cleaned for the file system.
    static QString exportFileName(const QString &year, const QString &unitId, const QString &unitName);
    // Points the year connection at the year's database and takes the unit code and name from it into gsUnitID
    // and gsUnitName (left as they were when the year has no unit row). The connection stays open.
    static void openForExport(DbConnection &yearConnection, const QString &year);
    // Copies the year's database into the folder of chosenPath under exportFileName() as a checked snapshot
    // (DatabaseSnapshot); returns the copy's path. A copy onto the year's own database is refused.
    static QString exportYear(const QString &year, const QString &chosenPath, const QString &unitId,
                              const QString &unitName);

    // Puts a file in place of a year's database (the import and a new year go through it). A journal left beside
    // the old file by a crash belongs to that file and never meets the new one. stepDone is called after each
    // step; a test throws from it to stand for the program killed there.
    static void replaceYearDatabase(const QString &source, const QString &target,
                                    const std::function<void()> &stepDone = {});
    // At the start: the temporaries that a copy into a year folder or its Receive folder left when the program was
    // killed during it (FileCopy::removeLeftoverTemporaries, as every later copy into the folder does).
    static void removeLeftoverTemporaries();

private:
    const DbConnection &m_system;
};
