/*
 * Copies the built data files into a temporary folder and points ProgramFolder there, so that code
 * under test finds its databases through the usual paths. The root is program-wide: the object
 * built last decides it, and the first one destroyed clears it for all.
 */
#include "support/TestInstallation.h"

#include "core/data/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

TestInstallation::TestInstallation()
{
    const QDir built(QStringLiteral(QZ_BUILT_PROGRAM_DIR "/data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("data"));
    // The installation's own files; a year folder of the build tree is no part of it.
    const QStringList files = built.entryList(QDir::Files);
    for (const QString &f : files)
        QFile::copy(built.filePath(f), QDir(m_dir.path()).filePath(QStringLiteral("data/") + f));
    ProgramFolder::setRoot(m_dir.path());
}

TestInstallation::~TestInstallation()
{
    ProgramFolder::setRoot(QString());
}

QString TestInstallation::path(const QString &relative) const
{
    return QDir(m_dir.path()).filePath(relative);
}

void TestInstallation::runSql(const QString &databasePath, const QString &sql)
{
    // A new name for each call keeps this connection apart from others open on the same file.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databasePath);
        if (!db.open())
            throw std::runtime_error(db.lastError().text().toStdString());
        QString current;
        for (const QString &line : sql.split(QLatin1Char('\n'))) {
            current += line + QLatin1Char('\n');
            // With "a;\nb" the loop runs "a;" here and leaves "b" for the check after it. A ";"
            // inside a line splits nothing.
            if (line.trimmed().endsWith(QLatin1Char(';'))) {
                QSqlQuery q(db);
                if (!q.exec(current))
                    throw std::runtime_error((q.lastError().text() + QStringLiteral(": ") + current).toStdString());
                current.clear();
            }
        }
        if (!current.trimmed().isEmpty()) {
            QSqlQuery q(db);
            if (!q.exec(current))
                throw std::runtime_error((q.lastError().text() + QStringLiteral(": ") + current).toStdString());
        }
        db.close();
    }
    // Qt wants no connection or query object left when a connection is removed, hence the inner
    // block.
    QSqlDatabase::removeDatabase(name);
}

void TestInstallation::addYear(const QString &year) const
{
    QDir().mkpath(ProgramFolder::receiveFolder(year));
    // QFile::copy never overwrites, so a year database already present is kept.
    QFile::copy(ProgramFolder::templateDatabase(), ProgramFolder::yearDatabase(year));
    runSql(ProgramFolder::systemDatabase(), QStringLiteral("insert into tblYear (nyear) values (%1);").arg(year.toInt()));
}
