/*
 * Supplies the year-dependent parts of the audit window. The rule set is chosen from the run
 * context, the comparison variant from gsDataVersion and gsCurYear, and printing hands the list's
 * cells to AuditListWorkbook.
 */
#include "ui/audit/TfrmAuditing.h"

#include "core/audit/AuditListWorkbook.h"
#include "core/audit/AuditScripts.h"
#include "core/common/Clock.h"
#include "core/data/YearBreakpoints.h"
#include "core/grid/ReportGridModel.h"
#include "core/frame/ProgramValues.h"
#include "ui/common/LongRun.h"
#include "ui/common/ProgressWindow.h"
#include "ui/common/ReportGrid.h"

#include <QDir>

TfrmAuditing::TfrmAuditing(QWidget *parent) : AuditWindow(QStringLiteral("TfrmAuditing"), parent)
{
}

void TfrmAuditing::AdvbnChickClick()
{
    runAudit([](const AuditRunContext &context) { return AuditScripts::of(context); });
}

ComparisonVariant TfrmAuditing::comparisonVariant() const
{
    return YearBreakpoints::traits(YearBreakpoints::variantOf(gsDataVersion, gsCurYear)).comparison;
}

void TfrmAuditing::printList()
{
    // The office takes a while to start: the progress window shows from the click.
    LongRun run;
    ProgressWindow progress(AuditListWorkbook::progressMaximum());
    // The callback holds progress by reference, so it is valid only while this method runs; its
    // second argument is ignored.
    AuditListWorkbook::print(sgerror->cells(), gsUnitName, QDir::homePath(), Clock::today(),
                             [&progress](int position, int) { progress.moveTo(position); });
}
