#pragma once

#include <QString>

class QWidget;

// File dialogs and the folder picker; tests answer them through UiSeams. An empty result means cancelled.
QString PickOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
// The dialog asks before replacing an existing file only when askBeforeReplacing is set.
QString PickSaveFileName(QWidget *parent, const QString &caption, const QString &proposedPath, const QString &filter,
                         bool askBeforeReplacing = false);
QString PickFolder(QWidget *parent, const QString &caption, const QString &folder);
