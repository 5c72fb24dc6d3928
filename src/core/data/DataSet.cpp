/*
 * Copies the field names and rows of a select into memory, so that they can be read after the
 * query is gone.
 */
#include "core/data/DataSet.h"

#include "core/data/Query.h"

#include <QSqlRecord>

void DataSet::open(const DbConnection &connection, const QString &sql, const QVariantList &params)
{
    Query q(connection, sql, params);
    QStringList fields;
    QList<QVariantList> rows;
    const QSqlRecord record = q.raw().record();
    for (int i = 0; i < record.count(); ++i)
        fields << record.fieldName(i);
    while (q.next()) {
        QVariantList row;
        for (int i = 0; i < fields.size(); ++i)
            row << q.value(i);
        rows << row;
    }
    // The members change only once all rows are fetched; an exception before this point leaves the
    // previous contents in place.
    m_fields = fields;
    m_rows = rows;
}

void DataSet::close()
{
    m_fields.clear();
    m_rows.clear();
}
