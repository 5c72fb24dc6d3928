#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary copy of the built program folder's data/ (the installation databases and settings), with
// ProgramFolder pointed at it for the life of the object.
class TestInstallation
{
public:
    TestInstallation();
    ~TestInstallation();
    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const;
    // Runs SQL text (statements separated by ";" at line ends) on a database file, creating it when missing.
    static void runSql(const QString &databasePath, const QString &sql);
    // Makes data/<year>/QZ<year>.mdb from the template and lists the year in QZSystem.mdb.
    void addYear(const QString &year) const;

private:
    QTemporaryDir m_dir;
};
