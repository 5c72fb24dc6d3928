#pragma once

#include <QString>

class QWidget;

// File dialogs and the folder picker; tests answer them through UiSeams. An empty result means cancelled.
QString PickOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
QString PickSaveFileName(QWidget *parent, const QString &caption, const QString &proposedPath, const QString &filter);
QString PickFolder(QWidget *parent, const QString &caption, const QString &folder);
