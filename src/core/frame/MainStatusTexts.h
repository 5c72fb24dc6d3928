#pragma once

#include <QStringList>

// The texts of the main window's five status panels: as the window is designed, and as its creation and the
// unit and options dialogs write them from the program-wide values and the installation settings.
namespace MainStatusTexts {

QStringList design();
QString year();     // panel 1
QString unit();     // panel 2
QString interval(); // panel 3
QString support();  // panel 4

} // namespace MainStatusTexts
