#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class DbConnection;

// The rows of one select, held in memory (the source of a banded report).
class DataSet
{
public:
    void open(const DbConnection &connection, const QString &sql, const QVariantList &params = {});
    void close();
    const QStringList &fieldNames() const { return m_fields; }
    const QList<QVariantList> &rows() const { return m_rows; }

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};
