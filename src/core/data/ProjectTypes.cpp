/*
 * Chooses by layout first, then by table name, compared with its case: only "tbl3", and in
 * Layout2011 also "tbl10", has types to offer, so "TBL3" gets an empty list.
 */
#include "core/data/ProjectTypes.h"

QStringList ProjectTypes::offered(ReportLayout layout, const QString &dbTable)
{
    if (layout == ReportLayout::Layout2011) {
        if (dbTable == QLatin1String("tbl3"))
            return {QStringLiteral("普通项目"), QStringLiteral("重点项目"), QStringLiteral("特殊项目"),
                    QStringLiteral("文教项目")};
        if (dbTable == QLatin1String("tbl10"))
            return {QStringLiteral("高端经技项目"), QStringLiteral("高端文教项目"), QStringLiteral("千人计划项目")};
        return {};
    }
    if (dbTable == QLatin1String("tbl3"))
        return {QStringLiteral("澜岳司普通项目"), QStringLiteral("澜岳司重点项目"), QStringLiteral("文教项目")};
    return {};
}
