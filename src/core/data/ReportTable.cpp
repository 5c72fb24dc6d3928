/*
 * Puts each name together at the call from one of the entry's two numbers, so the names cannot
 * drift from them; only the form number is padded, to two digits, so 7 gives 07 and 11 stays 11.
 */
#include "core/data/ReportTable.h"

QString ReportTable::formNumber() const
{
    return QStringLiteral("财决%1表").arg(reportNumber, 2, 10, QLatin1Char('0'));
}

QString ReportTable::dbTable() const
{
    return QStringLiteral("tbl%1").arg(dbTableNumber);
}

QString ReportTable::gridName() const
{
    return QStringLiteral("sgtbl%1").arg(dbTableNumber);
}

QString ReportTable::tabSheetName() const
{
    return QStringLiteral("TabSheet%1").arg(dbTableNumber);
}

QString ReportTable::ruleLabel() const
{
    return QStringLiteral("【表%1】").arg(reportNumber);
}

QString ReportTable::readFailed() const
{
    return QStringLiteral("读取表%1数据失败！").arg(reportNumber);
}
