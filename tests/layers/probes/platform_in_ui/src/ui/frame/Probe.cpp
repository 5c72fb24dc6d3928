#include "ui/frame/TfrmMain.h"
#include "platform/shell/DesktopShell.h"
