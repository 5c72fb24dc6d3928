#include "ui/audit/TfrmAuditing.h"

TfrmAuditing::TfrmAuditing(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAuditing"));
    setWindowTitle(QStringLiteral("审核报表"));
}

// PLACEHOLDER: the audit run comes with the audit window itself.
void TfrmAuditing::AdvbnChickClick()
{
}
