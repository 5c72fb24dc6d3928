#pragma once

#include "core/data/ColumnMetadata.h"
#include "core/data/ReportVariant.h"

#include <QList>
#include <QString>
#include <QStringList>

// The tables of a year database with their columns, in the order the storing statements name them: the report
// tables tbl1 to tbl11, then the auxiliary tables.
class TableSchema
{
public:
    TableSchema(QString name, QList<ColumnMetadata> columns, QString caption = {});

    const QString &name() const { return m_name; }
    // What the user calls an auxiliary table ("单位信息表"); empty for a report table, which the catalogue names.
    const QString &caption() const { return m_caption; }
    const QList<ColumnMetadata> &columns() const { return m_columns; }
    const ColumnMetadata *column(const QString &name) const; // nullptr when the table has no such column
    QStringList columnNames(ReportVariant variant) const;    // the columns that carry a meaning there

    static const QList<TableSchema> &yearDatabase();
    static const TableSchema *find(const QString &table);

private:
    QString m_name;
    QList<ColumnMetadata> m_columns;
    QString m_caption;
};
