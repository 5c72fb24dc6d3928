#include "ui/audit/TfrmAuditingO.h"

TfrmAuditingO::TfrmAuditingO(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAuditingO"));
    setWindowTitle(QStringLiteral("审核报表"));
}
