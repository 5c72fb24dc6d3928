#include "ui/audit/TfrmAuditing.h"

#include "core/audit/AuditListWorkbook.h"
#include "core/audit/AuditScripts.h"
#include "core/common/Clock.h"
#include "core/data/YearBreakpoints.h"
#include "core/entry/ReportGridModel.h"
#include "core/frame/ProgramValues.h"
#include "ui/common/ReportGrid.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>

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
    // The office takes a while to start.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    AuditListWorkbook::print(sgerror->cells(), gsUnitName, QDir::homePath(), Clock::today());
}
