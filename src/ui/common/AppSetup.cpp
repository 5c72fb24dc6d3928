/*
 * Prepares the C library's locale and the environment in one function, and Qt's locale,
 * translations and fonts in the other.
 */
#include "ui/common/AppSetup.h"

#include "core/common/AppTexts.h"
#include "ui/common/MessageBoxes.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>

void EnsureUtf8Locale()
{
    // A program starts in the "C" locale; the empty name adopts the environment's, without which
    // nl_langinfo would not report the user's codeset.
    std::setlocale(LC_ALL, "");
    const char *codeset = nl_langinfo(CODESET);
    if (codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0))
        return;
    // The environment is changed too, because a later setlocale with an empty name reads it again;
    // LC_ALL outranks LC_CTYPE and LANG.
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "C.UTF-8");
}

void SetUpApplication(QApplication &app)
{
    app.setApplicationName(AppTexts::appTitle);
    FollowTheWindowWorkedIn(app);
    // Calendars, dialogs and number forms speak Chinese whatever the system locale says.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto *translator = new QTranslator(&app);
    // When no translation loads, the translator is not installed and Qt's own texts stay in
    // English.
    if (translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    QFont::insertSubstitutions(QStringLiteral("宋体"), {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("隶书"), {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono CJK SC")});
}
