/*
 * Creates spreadsheets through a replaceable starter and lends it the caller's waiting callback
 * for the length of one start. The callback is kept by address only, so it is valid just until
 * start returns.
 */
#include "core/platform/Spreadsheet.h"

#include "core/platform/SpreadsheetError.h"

#include <utility>

namespace {
Spreadsheet::Starter &installedStarter()
{
    static Spreadsheet::Starter starter;
    return starter;
}

const std::function<void()> *&startInProgress()
{
    static const std::function<void()> *waiting = nullptr;
    return waiting;
}
} // namespace

std::unique_ptr<Spreadsheet> Spreadsheet::start(const std::function<void()> &waiting)
{
    const Starter &starter = installedStarter();
    if (!starter)
        throw SpreadsheetError(QStringLiteral("无法启动电子表格程序：程序没有配置电子表格组件。"));
    const std::function<void()> *outer = std::exchange(startInProgress(), waiting ? &waiting : nullptr);
    // Puts the outer start's callback back even when the starter throws; otherwise startWaiting
    // could later call through a dangling pointer.
    struct Restore {
        const std::function<void()> *outer;
        ~Restore() { startInProgress() = outer; }
    } restore{outer};
    std::unique_ptr<Spreadsheet> sheet = starter();
    if (!sheet)
        throw SpreadsheetError(QStringLiteral("无法启动电子表格程序。"));
    return sheet;
}

void Spreadsheet::setStarter(Starter starter)
{
    installedStarter() = std::move(starter);
}

void Spreadsheet::startWaiting()
{
    if (const std::function<void()> *waiting = startInProgress())
        (*waiting)();
}
