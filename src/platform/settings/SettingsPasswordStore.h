#pragma once

#include "core/platform/PasswordStore.h"
#include "platform/settings/PasswordFileText.h"

// The login password in an INI file: group "Login", key "PASSWORD", by default in the user's configuration
// folder under organisation "Vostrel", application "Ovantis".
class SettingsPasswordStore : public PasswordStore
{
public:
    explicit SettingsPasswordStore(QString path = defaultPath());

    static QString defaultPath();
    const QString &path() const { return m_path; }

    std::optional<QString> read() const override;
    void write(const QString &value) override;
    // A write killed before its new text took the file's name leaves that text beside the file, in a temporary of
    // the program's own form. The start removes those of earlier runs, and nothing else.
    void removeLeftoverTemporaries() const;

private:
    // The file's bytes (none when there is no file) and their reading; throws QzError when it cannot be read.
    PasswordFileText::Reading readCurrent(QByteArray &bytes) const;

    QString m_path;
};
