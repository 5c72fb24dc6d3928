/*
 * Sets the object name and the caption of an otherwise empty dialog.
 */
#include "ui/frame/TfmAbout.h"

TfmAbout::TfmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfmAbout"));
    setWindowTitle(QStringLiteral("青禾署决算报表系统"));
}
