/*
 * Composes the main window's panel texts from the program-wide values and installation settings at
 * the moment of the call, so a panel must be set again after a value changes.
 */
#include "core/frame/MainStatusTexts.h"

#include "core/data/InstallationSettings.h"
#include "core/frame/ProgramValues.h"

namespace MainStatusTexts {

QStringList design()
{
    // The fourth text is empty here; support() supplies it later.
    return {QStringLiteral("当前年度："), QStringLiteral("单位名称："), QStringLiteral("自动保存时间间隔："), QString(),
            InstallationSettings::statusPanel5()};
}

QString year()
{
    return QStringLiteral("当前年度：【") + gsCurYear + QLatin1Char(' ') + gsDataVersion + QStringLiteral("】");
}

QString unit()
{
    return QStringLiteral("单位编码：") + gsUnitID + QStringLiteral("  单位名称：") + gsUnitName;
}

QString interval()
{
    return QStringLiteral("自动保存时间间隔：") + QString::number(gnInterval) + QStringLiteral(" 分钟");
}

QString support()
{
    return QStringLiteral("客服电话：") + InstallationSettings::supportPhones();
}

} // namespace MainStatusTexts
