#pragma once

#include <QMessageBox>
#include <QString>

class QApplication;

// The program's message boxes, all modal and owned by the application. Each opens over the window it belongs to:
// an open modal dialog, else the window the user works in.

// Text, caption "提示", an OK button; details, when given, behind the box's details button.
void ShowHintBox(const QString &text, const QString &details = {});
// Text, caption "提示", the given buttons, icon and default button; returns the button pressed.
QMessageBox::StandardButton ConfirmBox(const QString &text, QMessageBox::StandardButtons buttons,
                                       QMessageBox::Icon icon = QMessageBox::NoIcon,
                                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
// ShowHintBox, then ends the current command silently.
[[noreturn]] void AbortWithHint(const QString &text);
// A box of any caption with an OK button (errors, the login's plain message windows); details, when given, behind
// the box's details button.
void ShowMessageBox(const QString &title, const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon,
                    const QString &details = {});
// Keeps track of the window the user works in, over which the boxes open; once, at start.
void FollowTheWindowWorkedIn(QApplication &app);
