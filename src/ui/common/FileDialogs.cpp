#include "ui/common/FileDialogs.h"

#include "ui/common/UiSeams.h"

#include <QFileDialog>

QString PickOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (UiSeams::instance().answering())
        return UiSeams::instance().takeFileName();
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString PickSaveFileName(QWidget *parent, const QString &caption, const QString &proposedPath, const QString &filter,
                         bool askBeforeReplacing)
{
    if (UiSeams::instance().answering())
        return UiSeams::instance().takeFileName();
    return QFileDialog::getSaveFileName(parent, caption, proposedPath, filter, nullptr,
                                        askBeforeReplacing ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

QString PickFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    if (UiSeams::instance().answering())
        return UiSeams::instance().takeFolder();
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}
