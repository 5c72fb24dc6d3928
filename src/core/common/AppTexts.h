/*
 * Holds shared window texts as inline constants, so every including file uses one definition.
 */
#pragma once

#include <QString>

// Texts the whole program shares.
namespace AppTexts {
inline const QString appTitle = QStringLiteral("青禾署决算报表系统（录入版V8.0）");
inline const QString mainCaption = QStringLiteral("青禾署决算报表系统（录入版）V8.0");
inline const QString hintCaption = QStringLiteral("提示");
}
