#include "ui/entry/TfrmInReportO.h"

TfrmInReportO::TfrmInReportO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmInReportO"));
    setWindowTitle(QStringLiteral("报表录入"));
}
