/*
 * Builds each panel text from its arguments alone, so the caller passes the current values;
 * intervalPanel(10) gives "自动保存时间间隔：10 分钟". The wording matches MainStatusTexts and must change
 * together with it.
 */
#include "core/frame/StatusTexts.h"

QString StatusTexts::yearPanel(const QString &year, const QString &dataVersion)
{
    return QStringLiteral("当前年度：【") + year + QLatin1Char(' ') + dataVersion + QStringLiteral("】");
}

QString StatusTexts::unitPanel(const QString &unitId, const QString &unitName)
{
    return QStringLiteral("单位编码：") + unitId + QStringLiteral("  单位名称：") + unitName;
}

QString StatusTexts::intervalPanel(int minutes)
{
    return QStringLiteral("自动保存时间间隔：") + QString::number(minutes) + QStringLiteral(" 分钟");
}

QString StatusTexts::supportPanel(const QString &phones)
{
    return QStringLiteral("客服电话：") + phones;
}
