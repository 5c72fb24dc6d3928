#include "ui/common/OpenHelpFile.h"

#include "core/data/ProgramFolder.h"
#include "core/platform/Shell.h"
#include "ui/common/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>

void OpenHelpFile()
{
    const QString helpFile = ProgramFolder::file(QStringLiteral("Helvane4.chm"));
    if (QFileInfo(helpFile).isFile()) {
        // A help file that is there but does not open says nothing.
        Shell::instance().openFile(helpFile);
        return;
    }
    if (!Shell::instance().openFile(QDir::current().absoluteFilePath(QStringLiteral("用户手册2011.doc"))))
        ShowHintBox(QStringLiteral("请确认是否安装Word软件"));
}
