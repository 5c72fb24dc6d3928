#include "ui/output/ExportReportTables.h"

#include "core/common/QzError.h"
#include "core/data/TfrmDM.h"
#include "core/data/YearBreakpoints.h"
#include "core/frame/ProgramValues.h"
#include "core/output/ExportRun.h"
#include "core/output/OutputFileNames.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ProgressWindow.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>

#include <memory>

void ExportReportTables(QWidget *owner)
{
    const QString path = PickSaveFileName(owner, gsCurYear + QStringLiteral("数据输出"),
                                          OutputFileNames::exportProposal(QDir::homePath(), gsCurYear, gsUnitName),
                                          QStringLiteral("文件类型 (*.xls)"));
    if (path.isEmpty())
        throw SilentAbort();
    if (QFileInfo(path).fileName().isEmpty())
        AbortWithHint(QStringLiteral("没有录入的文件名称，请录入文件名称"));

    // The dialog's place is painted over before the office starts, which takes a few seconds.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // The window shows once the template is open and goes with the run, also when the run fails.
    std::unique_ptr<ProgressWindow> progress;
    ExportRun::run(frmDM->ADOConYear, YearBreakpoints::traits(gsDataVersion, YearBreakpoints::yearNumber(gsCurYear)),
                   OutputValues::fromProgramValues(), path, [&](int position, int maximum) {
                       if (!progress)
                           progress = std::make_unique<ProgressWindow>(maximum);
                       progress->step(position - progress->bar()->value());
                   });
    progress.reset();
    restore.dismiss();
    QApplication::restoreOverrideCursor();
    ShowHintBox(QStringLiteral("输出完成！\n\r文件在\"") + path + QStringLiteral("\"\n\r中请查看"));
}
