#pragma once

// The help command of the main, entry and audit windows: the help file in the program folder, or, without it,
// the manual by its bare name in the current folder ("请确认是否安装Word软件" when that cannot be opened).
void OpenHelpFile();
