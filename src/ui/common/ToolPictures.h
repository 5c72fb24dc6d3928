#pragma once

#include <QIcon>
#include <QString>

// The 32 x 32 pictures of the main window's toolbar, which the print dialogs' buttons and the entry windows'
// toolbar use as well: data/tool_<name>.png of the installation (unit, report, audit, disk, print, options, help,
// exit; widths, insert_row, add_row, delete_row, ascending, descending, save of the entry windows).
// A missing picture gives an empty icon.
QIcon ToolPicture(const QString &name);
