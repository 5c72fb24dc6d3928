/*
 * Both sorts end in one catch, which turns a std::exception into a critical message box; with
 * nothing returned, the caller carries on as after a finished sort.
 */
#include "ui/common/SortGridRows.h"

#include "core/common/GridRowSorter.h"
#include "core/common/QzError.h"
#include "ui/common/MessageBoxes.h"

void SortGridRows(GridRows &grid, int sortColumn, int firstRow, int firstColumn, bool ascending, bool numeric)
{
    RunGridSort([&] { GridRowSorter::sort(grid, sortColumn, firstRow, firstColumn, ascending, numeric); });
}

void RunGridSort(const std::function<void()> &sort)
{
    try {
        sort();
    } catch (const std::exception &e) {
        // QzError brings its message as a QString through text(); other exceptions have only
        // what(), read here as UTF-8.
        const QString why = dynamic_cast<const QzError *>(&e) ? static_cast<const QzError &>(e).text()
                                                              : QString::fromUtf8(e.what());
        ShowMessageBox(QStringLiteral("系统错误"),
                       QStringLiteral("系统在排序数据的时候遇到异常:\r%1\r请重试，如果该问题依然存在请与程序供应商联系！").arg(why),
                       QMessageBox::Critical);
    }
}
