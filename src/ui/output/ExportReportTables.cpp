/*
 * Asks for a target file, works out the report variant from gsDataVersion and the current year,
 * and has ExportRun fill and save the workbook from the year database. Leaving the file dialog
 * empty ends the command without a message.
 */
#include "ui/output/ExportReportTables.h"

#include "core/common/QzError.h"
#include "core/data/ReportVariantTraits.h"
#include "core/data/TfrmDM.h"
#include "core/data/YearBreakpoints.h"
#include "core/frame/ProgramValues.h"
#include "core/output/ExportRun.h"
#include "core/output/OutputFileNames.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/LongRun.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ProgressWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

void ExportReportTables(QWidget *owner)
{
    const QString path = PickSaveFileName(owner, gsCurYear + QStringLiteral("数据输出"),
                                          OutputFileNames::exportProposal(QDir::homePath(), gsCurYear, gsUnitName),
                                          QStringLiteral("文件类型 (*.xls)"));
    if (path.isEmpty())
        throw SilentAbort();
    // A path that ends in a separator names a folder only: for "/tmp/" the file name is empty.
    if (QFileInfo(path).fileName().isEmpty())
        AbortWithHint(QStringLiteral("没有录入的文件名称，请录入文件名称"));

    // The dialog's place is painted over, and the progress window shows, before the office starts, which takes
    // a few seconds.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const ReportVariantTraits traits = YearBreakpoints::traits(gsDataVersion, YearBreakpoints::yearNumber(gsCurYear));
    {
        // The block ends the long run and removes the progress window before the closing message
        // appears.
        LongRun run;
        ProgressWindow progress(ExportRun::progressMaximum(traits));
        ExportRun::run(frmDM->ADOConYear, traits, OutputValues::fromProgramValues(), path,
                       [&progress](int position, int) { progress.moveTo(position); });
    }
    ShowHintBox(QStringLiteral("输出完成！\n\r文件在\"") + path + QStringLiteral("\"\n\r中请查看"));
}
