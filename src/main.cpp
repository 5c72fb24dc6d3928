// Start-up: the data module first (it opens the system database), then the login and the main window.
#include "core/common/AppTexts.h"
#include "core/data/TfrmDM.h"
#include "core/frame/AccountYears.h"
#include "core/frame/InstanceLock.h"
#include "platform/archive/LibArchiveReader.h"
#include "platform/process/TerminationSignals.h"
#include "platform/settings/SettingsPasswordStore.h"
#include "platform/shell/DesktopShell.h"
#include "platform/uno/UnoSpreadsheet.h"
#include "ui/common/AppSetup.h"
#include "ui/common/MessageBoxes.h"
#include "ui/frame/TfrmMain.h"
#include "ui/frame/TfrmlogIn.h"

#include <QApplication>

// Takes the process from locale and instance lock through the platform services to the event loop,
// whose exit code it returns. The services are stack objects installed by pointer, declared before
// the data module and main window so that they outlive both. A refused lock returns 1, a login not
// completed returns 0.
int main(int argc, char **argv)
{
    // Must precede any extraction, since libarchive gives back non-ASCII entry names only under a
    // UTF-8 locale.
    EnsureUtf8Locale();
    QApplication app(argc, argv);
    SetUpApplication(app);
    TerminationSignals terminationSignals;
    InstanceLock instanceLock;
    if (const QString refused = instanceLock.take(); !refused.isEmpty()) {
        ShowMessageBox(AppTexts::appTitle, refused, QMessageBox::Warning);
        return 1;
    }

    // Comes after the lock, so a start refused above removes nothing.
    AccountYears::removeLeftoverTemporaries();

    LibArchiveReader archive;
    Archive::install(&archive);
    SettingsPasswordStore passwordStore;
    passwordStore.removeLeftoverTemporaries();
    PasswordStore::install(&passwordStore);
    DesktopShell shell;
    Shell::install(&shell);
    UnoSpreadsheet::installStarter();

    TfrmDM dataModule;
    if (!dataModule.systemOpenError().isEmpty())
        ShowMessageBox(AppTexts::appTitle, dataModule.systemOpenError(), QMessageBox::Critical);

    if (!ShowLoginDialog())
        return 0;

    TfrmMain mainWindow;
    mainWindow.show();
    return app.exec();
}
