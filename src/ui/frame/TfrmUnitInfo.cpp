/*
 * Gives the dialog its object name and caption, nothing more.
 */
#include "ui/frame/TfrmUnitInfo.h"

TfrmUnitInfo::TfrmUnitInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmUnitInfo"));
    setWindowTitle(QStringLiteral("单位信息"));
}
