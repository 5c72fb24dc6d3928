#include "ui/audit/TfrmAuditing.h"

#include "core/audit/AuditRun.h"
#include "core/data/TfrmDM.h"
#include "core/data/YearBreakpoints.h"
#include "core/frame/ProgramValues.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ProgressWindow.h"

#include <QLabel>

#include <optional>

TfrmAuditing::TfrmAuditing(QWidget *parent) : AuditWindow(QStringLiteral("TfrmAuditing"), parent)
{
}

void TfrmAuditing::AdvbnChickClick()
{
    {
        // Freed when the run ends, also when it fails.
        std::optional<ProgressWindow> progress;
        const AuditRunContext context{
            frmDM->ADOConYear,
            YearBreakpoints::traits(YearBreakpoints::variantOf(gsDataVersion, gsCurYear)),
            gsCurYear,
            [&](int maximum) { progress.emplace(maximum); },
            [&](int steps) {
                if (progress)
                    progress->step(steps);
            },
        };
        AuditRun::run(context);
    }
    if (listFailedRules() == 0)
        ShowHintBox(QStringLiteral("审核通过无出错记录"));
    statusPanel(2)->clear();
}
