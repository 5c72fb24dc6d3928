#include "ui/entry/TfrmInReport.h"

#include "ui/audit/TfrmAuditing.h"
#include "ui/common/WindowFactory.h"
#include "ui/output/TfrmPrintRep.h"

using Keep = WindowFactory::Keep;

TfrmInReport::TfrmInReport(QWidget *parent) : ReportEntryFrame(QStringLiteral("TfrmInReport"), parent) {}

void TfrmInReport::AdvbnSaveClick()
{
    // The tables are stored whatever the check finds; its findings show on 合法提示. A refused save leaves the
    // window on the cell it names.
    if (SaveAllTables())
        CheckLegality();
}

void TfrmInReport::AdvbnPrintClick()
{
    const int index = activeTab();
    WindowFactory::showModal<TfrmPrintRep>(this, Keep::ReleaseOnClose,
                                           [index](TfrmPrintRep &dialog) { dialog.nTableIndex = index; });
}

void TfrmInReport::AdvbnCheckClick()
{
    // The audit runs over the stored tables; what is typed and not stored is not audited.
    WindowFactory::showModal<TfrmAuditing>(this, Keep::ReleaseOnClose,
                                           [](TfrmAuditing &window) { window.AdvbnChickClick(); });
}
