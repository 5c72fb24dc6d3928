#pragma once

#include <QString>

// The data disk: a copy of the year's database handed in by the unit, named like an exported year
// (QZ<year><unit code><unit name>.mdb, cleaned for the file system) in a folder the user picks.
class DataDisk
{
public:
    // The copy's path in the folder; the folder may end with a separator (a drive's root).
    static QString targetPath(const QString &folder, const QString &year, const QString &unitId,
                              const QString &unitName);
    // The old archive of the same name, removed by every data disk.
    static QString oldArchivePath(const QString &folder, const QString &year, const QString &unitId,
                                  const QString &unitName);

    // Copies the year database into the folder, replacing an earlier copy, then removes the old archive.
    // Returns the copy's path. The copy is a checked snapshot (DatabaseSnapshot), complete or absent; a target
    // that is the year database itself is refused. Throws QzError.
    static QString write(const QString &yearDatabase, const QString &folder, const QString &year,
                         const QString &unitId, const QString &unitName);
};
