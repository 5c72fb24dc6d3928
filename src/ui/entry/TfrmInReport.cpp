#include "ui/entry/TfrmInReport.h"

TfrmInReport::TfrmInReport(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmInReport"));
    setWindowTitle(QStringLiteral("报表录入"));
}
