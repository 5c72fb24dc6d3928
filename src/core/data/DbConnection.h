#pragma once

#include <QSqlDatabase>
#include <QString>

// One named connection to an SQLite file. It opens only a file that exists (never created), read-write or
// read-only, and throws DbError when it cannot.
class DbConnection
{
public:
    explicit DbConnection(QString name);
    ~DbConnection();
    DbConnection(const DbConnection &) = delete;
    DbConnection &operator=(const DbConnection &) = delete;

    enum class Access { ReadWrite, ReadOnly };

    // Closes first when open on another file. A read-only connection refuses every write and leaves the file
    // untouched.
    void open(const QString &path, Access access = Access::ReadWrite);
    void close();
    bool isOpen() const;
    const QString &path() const { return m_path; }
    const QString &name() const { return m_name; }
    QSqlDatabase database() const;

private:
    QString m_name;
    QString m_path;
};
