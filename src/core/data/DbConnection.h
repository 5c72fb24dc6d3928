#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

// One named connection to an SQLite file. It opens only a file that exists (never created), read-write or
// read-only, and throws DbError (DbFileError when the file is the trouble) when it cannot.
class DbConnection
{
public:
    // The SQL function every open connection has that reads a stored amount, count or days as the program's
    // windows read it (a text as the number it spells, as a cell would take it; NULL stays NULL), so that a
    // statement over stored figures finds what the windows show.
    static constexpr const char *storedAmountFunction = "stored_amount";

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

    // Throws for a failed call on this connection: DbFileError naming the file and the reason when the file was
    // the trouble, else DbError with the lead as its text and the driver's text and the statement as its details.
    [[noreturn]] void fail(const QString &lead, const QSqlError &error, const QString &statement = {}) const;

private:
    QString m_name;
    QString m_path;
};
