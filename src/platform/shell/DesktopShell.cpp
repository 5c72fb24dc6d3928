#include "platform/shell/DesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool DesktopShell::openFile(const QString &path)
{
    // The desktop launcher reports success once it has started, even for a file that is not there.
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}
