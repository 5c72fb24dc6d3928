#pragma once

class QApplication;

// What the application object needs before any window: Chinese as the default locale (calendars and file dialogs),
// the Chinese translations of Qt's own texts (the buttons of message boxes read 确定, 取消, 是, 否) and the
// substitutes of the font families the windows name.
void SetUpApplication(QApplication &app);

// Makes sure of a UTF-8 character type before Qt or libarchive read the locale (C.UTF-8 when none is given).
void EnsureUtf8Locale();
