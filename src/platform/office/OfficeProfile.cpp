#include "platform/office/OfficeProfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The value of key in section of an office's .rc file (an ini file of its own form: no quoting, no escapes).
QString rcValue(const QString &path, const QString &section, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > 64 * 1024)
        return {};
    QString current;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (current == section && equals > 0 && line.left(equals).trimmed() == key)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

bool writeWhole(const QString &path, const QByteArray &content)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

QString escaped(const QString &value)
{
    return value.toHtmlEscaped();
}

} // namespace

std::optional<OfficeProfile::InstalledOffice> OfficeProfile::installedOffice(const QString &programFolder)
{
    const QDir folder(programFolder);
    // "LibreOffice 7.4": the product's name, then the version its registry records as ooSetupVersion.
    const QString productKey = rcValue(folder.filePath(QStringLiteral("bootstraprc")), QStringLiteral("Bootstrap"),
                                       QStringLiteral("ProductKey"));
    const QString version = productKey.section(QLatin1Char(' '), -1);
    static const QRegularExpression plainVersion(QStringLiteral("^\\d+\\.\\d+$"));
    if (!plainVersion.match(version).hasMatch())
        return std::nullopt;
    // A build id with a macro in it would be expanded by the office into something this reading cannot know.
    const QString buildId = rcValue(folder.filePath(QStringLiteral("versionrc")), QStringLiteral("Version"),
                                    QStringLiteral("buildid"));
    if (buildId.isEmpty() || buildId.contains(QLatin1Char('$')))
        return std::nullopt;
    return InstalledOffice{version, buildId};
}

bool OfficeProfile::write(const QString &userInstallation, const QString &programFolder, const QString &furtherItems)
{
    const std::optional<InstalledOffice> office = installedOffice(programFolder);
    const QDir user(QDir(userInstallation).filePath(QStringLiteral("user")));
    QString items;
    // The version the office last started as: the same as the installed one skips its first-start work.
    if (office)
        items += QStringLiteral("<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
                                "oor:op=\"fuse\"><value>%1</value></prop></item>\n")
                     .arg(escaped(office->version));
    items += furtherItems;
    if (items.isEmpty())
        return false;
    const QString registry = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n%1</oor:items>\n").arg(items);
    if (!writeWhole(user.filePath(QStringLiteral("registrymodifications.xcu")), registry.toUtf8()))
        return false;
    if (!office)
        return false;
    // The build its extension cache was made by: the same one keeps the cache, with no restart to rebuild it.
    return writeWhole(user.filePath(QStringLiteral("extensions/buildid")), office->buildId.toUtf8());
}
