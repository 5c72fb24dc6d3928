#include "ui/output/TfrmPrintRep.h"

TfrmPrintRep::TfrmPrintRep(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmPrintRep"));
    setWindowTitle(QStringLiteral("打印报表"));
}
