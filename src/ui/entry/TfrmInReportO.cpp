#include "ui/entry/TfrmInReportO.h"

#include "ui/audit/TfrmAuditingO.h"
#include "ui/common/ReportGrid.h"
#include "ui/common/WindowFactory.h"
#include "ui/output/TfrmPrintRepO.h"

using Keep = WindowFactory::Keep;

TfrmInReportO::TfrmInReportO(QWidget *parent) : ReportEntryFrame(QStringLiteral("TfrmInReportO"), parent) {}

void TfrmInReportO::showEvent(QShowEvent *event)
{
    ReportEntryFrame::showEvent(event);
    // 表三's multi-line cells are drawn anew once the window has its size.
    update();
    grid(tabOf(ReportTableId::ExpertCosts))->viewport()->update();
}

void TfrmInReportO::AdvbnSaveClick()
{
    SaveAllTables();
}

void TfrmInReportO::AdvbnPrintClick()
{
    // The active tab's item; on 合法提示 the tenth, the cover.
    const int index = activeTab();
    WindowFactory::showModal<TfrmPrintRepO>(lastingOwner(), Keep::UntilProgramEnds,
                                            [index](TfrmPrintRepO &dialog) { dialog.nTableIndex = index; });
}

void TfrmInReportO::AdvbnCheckClick()
{
    // The audit window opens with the failures of the last audit; it runs the rules when its own button is pressed.
    WindowFactory::showModal<TfrmAuditingO>(lastingOwner(), Keep::UntilProgramEnds);
}
