#include "ui/common/OpenHelpFile.h"

#include "core/data/ProgramFolder.h"
#include "core/platform/Shell.h"
#include "ui/common/MessageBoxes.h"

#include <QFileInfo>

void OpenHelpFile()
{
    Shell *shell = Shell::installed();
    const QString helpFile = ProgramFolder::file(QStringLiteral("Helvane4.chm"));
    if (QFileInfo(helpFile).isFile()) {
        // A help file that is there but does not open says nothing.
        if (shell)
            shell->openFile(helpFile);
        return;
    }
    // The manual sits in the program folder; whatever folder happens to be current says nothing about it.
    const QString manual = ProgramFolder::file(QStringLiteral("用户手册2011.doc"));
    if (!shell || !shell->openFile(manual))
        ShowHintBox(QStringLiteral("请确认是否安装Word软件"));
}
