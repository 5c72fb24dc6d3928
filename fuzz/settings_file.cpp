// The installation's settings file (data/settings.ini) as the program reads it. The input is the file's bytes; its
// lines are also taken as the values of the settings the program shows, written in the file's form.
//
// Whatever the file holds, every value read is one line, as the windows show it. A value written on a key's line
// in quotes reads back as it was written, commas, semicolons, quotes and blanks all.
#include "FuzzSupport.h"

#include "core/data/InstallationSettings.h"
#include "core/data/ProgramFolder.h"

#include <QFile>
#include <QStringList>

namespace {
const QString keys[] = {QStringLiteral("Support/Phones"), QStringLiteral("Support/StatusText"),
                        QStringLiteral("Maker/Name"),     QStringLiteral("Maker/Phone"),
                        QStringLiteral("Maker/Web"),      QStringLiteral("Maker/Mail")};

bool blank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

void writeSettings(const QByteArray &bytes)
{
    QFile file(ProgramFolder::dataFile(QStringLiteral("settings.ini")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzSupport::finding("setup", QStringLiteral("cannot write ") + file.fileName());
}

void everyValueIsOneLine(const QByteArray &bytes)
{
    const QHash<QString, QString> values = InstallationSettings::read(bytes);
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        FuzzSupport::require(!it.key().isEmpty() && !it.key().contains(u'\n'), "read",
                             QStringLiteral("key “%1”").arg(it.key()));
        const QString &value = it.value();
        FuzzSupport::require(!value.contains(u'\n') && !value.contains(u'\r'), "read",
                             QStringLiteral("%1 reads as “%2”").arg(it.key(), value));
    }
}

// The input's lines, blanks around them dropped, as the values of the program's keys in quotes, one group a key.
void writtenValuesReadBack(const QByteArray &bytes)
{
    QStringList values;
    QByteArray lines = bytes;
    lines.replace('\r', '\n');
    for (const QByteArray &line : lines.split('\n')) {
        QString value = QString::fromUtf8(line);
        while (!value.isEmpty() && blank(value.front()))
            value.remove(0, 1);
        while (!value.isEmpty() && blank(value.back()))
            value.chop(1);
        values << value;
    }
    QByteArray file("; written by the installation\n");
    for (qsizetype i = 0; i < values.size() && i < qsizetype(std::size(keys)); ++i) {
        const QStringList parts = keys[i].split(u'/');
        file += '[' + parts[0].toUtf8() + "]\n" + parts[1].toUtf8() + " = \"" + values[i].toUtf8() + "\"\n\n";
    }
    writeSettings(file);
    for (qsizetype i = 0; i < values.size() && i < qsizetype(std::size(keys)); ++i) {
        const QString read = InstallationSettings::value(keys[i], QStringLiteral("(none)"));
        FuzzSupport::require(read == values[i], "read back",
                             QStringLiteral("%1 written as “%2” reads as “%3”").arg(keys[i], values[i], read));
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzSupport::start();
    const QByteArray bytes = FuzzSupport::bytes(data, size);
    everyValueIsOneLine(bytes);
    writeSettings(bytes);
    const QHash<QString, QString> read = InstallationSettings::read(bytes);
    for (const QString &key : keys)
        FuzzSupport::require(InstallationSettings::value(key, QStringLiteral("(none)")) == read.value(key, QStringLiteral("(none)")),
                             "file", key + QStringLiteral(" reads otherwise from the file"));
    writtenValuesReadBack(bytes);
    return 0;
}
