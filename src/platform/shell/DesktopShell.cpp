#include "platform/shell/DesktopShell.h"

#include "platform/office/OfficeProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

// The settings that the word processor's profile starts with, after the office's own: the interface in Chinese,
// no tip of the day.
const char profileSettings[] =
    R"(<item oor:path="/org.openoffice.Office.Linguistic/General"><prop oor:name="UILocale" oor:op="fuse"><value>zh-CN</value></prop></item>
<item oor:path="/org.openoffice.Office.Common/Misc"><prop oor:name="ShowTipOfTheDay" oor:op="fuse"><value>false</value></prop></item>
)";

// Starts a program as a child that this process waits for when it ends. Once the spreadsheet layer has run an
// office, this process adopts the orphans of its descendants; a launcher started detached would stay behind as a
// zombie. The process object is left alone at the program's end, so that the opened window stays open.
bool startChild(const QString &program, const QStringList &arguments)
{
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

// The profile folder, made with its first settings when it is not there yet; the user's later choices in it stay.
QString wordProcessorProfile()
{
    const QString folder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Vostrel/Ovantis/manual-office"));
    const QString settings = QDir(folder).filePath(QStringLiteral("user/registrymodifications.xcu"));
    if (!QFileInfo::exists(settings))
        OfficeProfile::write(folder, QStringLiteral(QZ_OFFICE_PROGRAM_DIR), QString::fromUtf8(profileSettings));
    return folder;
}

bool isTextDocument(const QFileInfo &file)
{
    const QString suffix = file.suffix().toLower();
    return suffix == QLatin1String("doc") || suffix == QLatin1String("docx") || suffix == QLatin1String("odt");
}

} // namespace

bool DesktopShell::openFile(const QString &path)
{
    // The desktop launcher reports success once it has started, even for a file that is not there.
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    const QString office = QStringLiteral(QZ_OFFICE_PROGRAM_DIR "/soffice");
    if (isTextDocument(file) && QFileInfo(office).isExecutable()) {
        const QString profile = QUrl::fromLocalFile(wordProcessorProfile()).toString(QUrl::FullyEncoded);
        if (startChild(office, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--writer"),
                                QStringLiteral("--nologo"), QStringLiteral("--norestore"), file.absoluteFilePath()}))
            return true;
    }
    return startChild(QStringLiteral("xdg-open"), {file.absoluteFilePath()});
}
