#pragma once

#include <QString>

// Copies of a live database. A byte copy can tear while another connection commits; SQLite's online backup reads
// one consistent state under a shared lock. The copy goes to a temporary file beside the target, must pass
// quick_check, and only then takes the target's name, so a failed copy leaves the target as it was.
namespace DatabaseSnapshot {
// Refuses a target that is the source itself. Throws QzError with the reason.
void copy(const QString &sourcePath, const QString &targetPath);
// Removes the journal, -wal and -shm files beside a database: left over from another file of that name, SQLite
// would play them back into the new one.
void removeJournals(const QString &databasePath);
// Before another file takes a database's name: a hot journal left by a crash goes back into the file it belongs
// to (or, when that file is beyond saving or gone, is removed), so that it can never meet the new file. Throws
// QzError when the file is in use or cannot be written.
void settleJournals(const QString &databasePath);
}
