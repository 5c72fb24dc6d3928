#include "ui/output/TfrmPrintRepO.h"

TfrmPrintRepO::TfrmPrintRepO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmPrintRepO"));
    setWindowTitle(QStringLiteral("打印报表"));
}
