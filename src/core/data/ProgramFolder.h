#pragma once

#include <QString>

// Where the program's files are: the folder of the executable, with data/ beside it. Tests point it at a
// temporary copy of the installation.
class ProgramFolder
{
public:
    static QString root();
    static void setRoot(const QString &folder); // an empty text restores the executable's folder

    static QString file(const QString &relativePath); // below the program folder
    static QString dataFolder();
    static QString systemDatabase();                  // data/QZSystem.mdb
    static QString templateDatabase();                // data/NQZModel.mdb
    static QString dataFile(const QString &name);     // data/<name>
    static QString yearFolder(const QString &year);   // data/<year>
    static QString yearDatabase(const QString &year); // data/<year>/QZ<year>.mdb
    static QString receiveFolder(const QString &year); // data/<year>/Receive
};
