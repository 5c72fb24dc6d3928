#pragma once

#include "core/platform/PasswordStore.h"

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

private:
    QString m_path;
};
