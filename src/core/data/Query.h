#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

class DbConnection;

// Every statement of the program: prepared on a named connection, values bound as parameters, executed at once.
// Throws DbError with the driver's text when prepare or exec fails (also when the connection is not open).
class Query
{
public:
    Query(const DbConnection &connection, const QString &sql, const QVariantList &params = {});

    // A statement whose result is not read.
    static int exec(const DbConnection &connection, const QString &sql, const QVariantList &params = {});
    // The first column of the first row, or an invalid QVariant when there is no row.
    static QVariant scalar(const DbConnection &connection, const QString &sql, const QVariantList &params = {});
    // True when the table has the column (the probe finishes before the caller alters the table).
    static bool hasColumn(const DbConnection &connection, const QString &table, const QString &column);

    // Runs the prepared statement again with other values: one statement for many rows.
    void execAgain(const QVariantList &params);

    bool next() { return m_query.next(); }
    QVariant value(int index) const { return m_query.value(index); }
    QVariant value(const QString &name) const { return m_query.value(name); }
    int numRowsAffected() const { return m_query.numRowsAffected(); }
    QSqlQuery &raw() { return m_query; }

private:
    const DbConnection *m_connection;
    QSqlQuery m_query;
};
