/*
 * Carries out 报盘 from the unit check to the closing message: it reads the unit of the open year,
 * asks for a folder, has the core write the disk there and shows the path that came back.
 * AbortWithHint ends the command at the step that cannot go on.
 */
#include "ui/frame/DataDiskCommand.h"

#include "core/data/ProgramFolder.h"
#include "core/data/TfrmDM.h"
#include "core/frame/DataDisk.h"
#include "core/frame/ProgramValues.h"
#include "core/frame/UnitInfo.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/MessageBoxes.h"

#include <QDir>

void miOutputDataClick(QWidget *parent)
{
    RunCommand([parent] {
        // Checked before the folder is asked for, so nobody picks a place for a disk that cannot
        // be written.
        if (!UnitInfo::read(frmDM->ADOConYear))
            AbortWithHint(QStringLiteral("还没有指定提交单位，不能报盘"));
        const QString folder = PickFolder(parent, QStringLiteral("请指定报盘位置"), QString());
        if (folder.isEmpty())
            AbortWithHint(QStringLiteral("没有选择文件路径，请选择"));
        // The name takes the unit as the program holds it (read at start or set by the unit dialog).
        const QString target =
            DataDisk::write(ProgramFolder::yearDatabase(gsCurYear), folder, gsCurYear, gsUnitID, gsUnitName);
        ShowHintBox(QStringLiteral("报盘成功!\n\r文件在\"") + QDir::toNativeSeparators(target)
                    + QStringLiteral("\"\n\r中请查看"));
    });
}
