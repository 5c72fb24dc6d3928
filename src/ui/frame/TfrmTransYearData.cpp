#include "ui/frame/TfrmTransYearData.h"

TfrmTransYearData::TfrmTransYearData(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTransYearData"));
    setWindowTitle(QStringLiteral("年度数据结转"));
}
