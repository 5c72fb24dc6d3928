#pragma once

#include <QString>

// The texts of the main window's status panels, built in one place for every window that rewrites a panel.
namespace StatusTexts {
// Panel 1: "当前年度：【2015 新版本数据】".
QString yearPanel(const QString &year, const QString &dataVersion);
// Panel 2: the unit's code and name.
QString unitPanel(const QString &unitId, const QString &unitName);
// Panel 3: the autosave interval in minutes.
QString intervalPanel(int minutes);
// Panel 4: the customer-service telephone line.
QString supportPanel(const QString &phones);
}
