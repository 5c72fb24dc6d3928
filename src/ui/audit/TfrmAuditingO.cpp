/*
 * Binds the audit window to one fixed rule set and one comparison variant, so neither depends on
 * the year. Printing goes through the dataset dsResult of frmDM, which the preview then reads.
 */
#include "ui/audit/TfrmAuditingO.h"

#include "core/audit/AuditListNumbers.h"
#include "core/audit/AuditScripts.h"
#include "core/data/TfrmDM.h"
#include "core/grid/ReportGridModel.h"
#include "ui/audit/TFormPreview.h"
#include "ui/common/ReportGrid.h"

TfrmAuditingO::TfrmAuditingO(QWidget *parent) : AuditWindow(QStringLiteral("TfrmAuditingO"), parent)
{
}

void TfrmAuditingO::AdvbnChickClick()
{
    runAudit([](const AuditRunContext &context) { return AuditScripts::RunAudit2010(context); });
}

ComparisonVariant TfrmAuditingO::comparisonVariant() const
{
    return ComparisonVariant::Layout2010;
}

void TfrmAuditingO::printList()
{
    const ReportGridModel &list = sgerror->cells();
    AuditListNumbers::number(frmDM->ADOConYear, list, frmDM->dsResult);
    QList<int> widths;
    QStringList captions;
    for (int column = 0; column < list.columnCount(); ++column) {
        widths << list.columnWidth(column);
        // Row 0 is the list's caption row.
        captions << list.cellText(column, 0);
    }
    // The preview keeps a reference to dsResult, so the dataset must stay unchanged until exec
    // returns.
    TFormPreview preview(frmDM->dsResult, widths, captions, this);
    preview.exec();
}
