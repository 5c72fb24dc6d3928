#pragma once

#include <QString>

// Which window or routine each report command of the main window opens, by data version and year. The data
// versions are the texts of gsDataVersion; an empty version counts as new-version data.
namespace CommandChoice {

inline const QString NewVersionData = QStringLiteral("新版本数据");
inline const QString OldVersionData = QStringLiteral("老版本数据");

enum class Command { InReport, Auditing, Print, Export };

enum class Target {
    TfrmInReport,
    TfrmInReportO,
    TfrmAuditing,
    TfrmAuditingO,
    AuditRefused, // old-version data is never audited
    TfrmPrintRep,
    TfrmPrintRepO,
    ExportTables2011,
    ExportTables2015,
    ExportTablesO,
};

inline Target choose(Command command, const QString &dataVersion, int year)
{
    const bool oldData = dataVersion == OldVersionData;
    const bool layout2011 = !oldData && year > 2010;
    switch (command) {
    case Command::InReport:
        return layout2011 ? Target::TfrmInReport : Target::TfrmInReportO;
    case Command::Auditing:
        if (oldData)
            return Target::AuditRefused;
        return year > 2010 ? Target::TfrmAuditing : Target::TfrmAuditingO;
    case Command::Print:
        return layout2011 ? Target::TfrmPrintRep : Target::TfrmPrintRepO;
    case Command::Export:
        if (!layout2011)
            return Target::ExportTablesO;
        return year < 2014 ? Target::ExportTables2011 : Target::ExportTables2015;
    }
    return Target::AuditRefused;
}

} // namespace CommandChoice
