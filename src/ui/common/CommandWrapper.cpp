/*
 * Turns exceptions into a message box and a false result. Handlers are tried in order, so
 * std::exception comes last; a type outside these three passes through.
 */
#include "ui/common/CommandWrapper.h"

#include "core/common/AppTexts.h"
#include "core/common/QzError.h"
#include "ui/common/MessageBoxes.h"

bool RunCommand(const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const SilentAbort &) {
    } catch (const QzError &e) {
        ShowMessageBox(AppTexts::appTitle, e.text(), QMessageBox::Critical, e.details());
    } catch (const std::exception &e) {
        ShowMessageBox(AppTexts::appTitle, QString::fromUtf8(e.what()), QMessageBox::Critical);
    }
    return false;
}
