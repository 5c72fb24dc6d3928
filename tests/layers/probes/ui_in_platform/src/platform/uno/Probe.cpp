#include "platform/uno/UnoStrings.h"
#include "ui/common/ProgressWindow.h"
