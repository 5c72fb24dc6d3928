/*
 * Turns a picture's name into its icon: "print" loads tool_print.png.
 */
#include "ui/common/ToolPictures.h"

#include "core/data/ProgramFolder.h"

QIcon ToolPicture(const QString &name)
{
    return QIcon(ProgramFolder::dataFile(QStringLiteral("tool_%1.png").arg(name)));
}
