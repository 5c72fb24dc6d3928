#include "core/platform/Spreadsheet.h"

#include "core/platform/SpreadsheetError.h"

namespace {
Spreadsheet::Starter &installedStarter()
{
    static Spreadsheet::Starter starter;
    return starter;
}
} // namespace

std::unique_ptr<Spreadsheet> Spreadsheet::start()
{
    const Starter &starter = installedStarter();
    if (!starter)
        throw SpreadsheetError(QStringLiteral("无法启动电子表格程序：程序没有配置电子表格组件。"));
    std::unique_ptr<Spreadsheet> sheet = starter();
    if (!sheet)
        throw SpreadsheetError(QStringLiteral("无法启动电子表格程序。"));
    return sheet;
}

void Spreadsheet::setStarter(Starter starter)
{
    installedStarter() = std::move(starter);
}
