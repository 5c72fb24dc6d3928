#pragma once

#include "core/data/ReportVariant.h"

#include <QString>

// The commands of the main window that open another subsystem's window or routine.
enum class MainCommand {
    ReportEntry, // 报表录入
    Audit,       // 审核
    Print,       // 打印
    ExportExcel, // 输出EXCEL
};

// What such a command opens: a window, an export routine, or a refusal with its message.
enum class CommandTarget {
    TfrmInReport,
    TfrmInReportO,
    Refused,
    TfrmAuditing,
    TfrmAuditingO,
    TfrmPrintRep,
    TfrmPrintRepO,
    ExportTables2011,
    ExportTables2015,
    ExportTablesO,
};

// The choice of window and template for a main-window command, by data version and account year.
struct CommandRoute
{
    CommandTarget target;
    QString templateFile; // the spreadsheet template in data/ the target fills; empty when it fills none
    QString refusal;      // the message of a refused command

    static CommandRoute choose(MainCommand command, ReportVariant variant);
    static CommandRoute choose(MainCommand command, const QString &dataVersion, int year);
    static CommandRoute choose(MainCommand command, const QString &dataVersion, const QString &year);
};
