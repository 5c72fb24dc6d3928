#pragma once

#include <QString>

#include <optional>

// The profile an office of the program's own starts on. A new profile makes the office do the work of its first
// start after an installation: it runs its graphics self-tests, builds its extension cache and starts itself
// again. A profile written here records the version and the build of the installed office, as the office records
// them once it has started, so that it starts at once. Nothing else goes in: the office's locale, number formats,
// fonts and output stay its own defaults.
namespace OfficeProfile {

struct InstalledOffice
{
    QString version; // as the office's registry gives it, "7.4"
    QString buildId; // as its versionrc gives it, "40(Build:2)"
};

// The office installed in programFolder, read from its bootstraprc and versionrc; nothing when either cannot be
// read or does not give a plain value.
std::optional<InstalledOffice> installedOffice(const QString &programFolder);

// Writes the profile below userInstallation (the folder the office is given as its UserInstallation) for the
// office in programFolder, with further registry items (complete <item> elements) after the office's own. When the
// office cannot be read, only the further items go in, and with none nothing is written: the office then starts
// on an empty profile. Each file is written whole or not at all. Returns whether all of the office's own went in.
bool write(const QString &userInstallation, const QString &programFolder, const QString &furtherItems = {});

} // namespace OfficeProfile
