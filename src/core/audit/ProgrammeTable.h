#pragma once

#include <QString>

// What sets 表四 and 表五 apart for their rules: the table, the first rule number (400, 500), the head count of
// 表十 its total line meets and the project-ID prefix before the year.
struct ProgrammeTable
{
    QString table;
    int base = 0;
    QString tbl9Column;
    QString prefix;

    static ProgrammeTable tbl4() { return {QStringLiteral("tbl4"), 400, QStringLiteral("E3"), QStringLiteral("RJZ")}; }
    static ProgrammeTable tbl5() { return {QStringLiteral("tbl5"), 500, QStringLiteral("E5"), QStringLiteral("DZ")}; }
};
