/*
 * Decides what a main-window command opens, from a table with one row per report variant. The
 * overloads that take a data version and a year turn them into a variant through YearBreakpoints
 * and end in the variant form. That form picks the target from the row, then adds the refusal text
 * or the template file that goes with the target.
 */
#include "core/data/CommandRoute.h"

#include "core/data/YearBreakpoints.h"

#include <array>

namespace {

using enum CommandTarget;

// The table rows fill these fields by position, and the four targets share one type, so a changed
// order here must be followed in every row: entry, audit, print, export.
struct VariantRoutes
{
    ReportVariant variant;
    CommandTarget entry;
    CommandTarget audit;
    CommandTarget print;
    CommandTarget exportExcel;
};

// Old-version data goes to the through-2010 windows in any year and cannot be audited.
constexpr std::array<VariantRoutes, 6> routeTable{{
    {ReportVariant::OldVersionData, TfrmInReportO, Refused, TfrmPrintRepO, ExportTablesO},
    {ReportVariant::Layout2010, TfrmInReportO, TfrmAuditingO, TfrmPrintRepO, ExportTablesO},
    {ReportVariant::Y2011, TfrmInReport, TfrmAuditing, TfrmPrintRep, ExportTables2011},
    {ReportVariant::Y2013, TfrmInReport, TfrmAuditing, TfrmPrintRep, ExportTables2011},
    {ReportVariant::Y2014, TfrmInReport, TfrmAuditing, TfrmPrintRep, ExportTables2015},
    {ReportVariant::Y2015, TfrmInReport, TfrmAuditing, TfrmPrintRep, ExportTables2015},
}};

CommandTarget targetOf(const VariantRoutes &routes, MainCommand command)
{
    switch (command) {
    case MainCommand::ReportEntry:
        return routes.entry;
    case MainCommand::Audit:
        return routes.audit;
    case MainCommand::Print:
        return routes.print;
    case MainCommand::ExportExcel:
        return routes.exportExcel;
    }
    return Refused;
}

} // namespace

CommandRoute CommandRoute::choose(MainCommand command, ReportVariant variant)
{
    // Refused is the starting value, so a variant without a row in the table ends as a refusal.
    CommandRoute route{Refused, {}, {}};
    for (const VariantRoutes &routes : routeTable) {
        if (routes.variant == variant)
            route.target = targetOf(routes, command);
    }
    switch (route.target) {
    case Refused:
        route.refusal = QStringLiteral("本系统不支持旧版本数据的审核功能");
        break;
    case TfrmAuditing:
        route.templateFile = QStringLiteral("Check2011.xlt");
        break;
    // The template hangs on the variant, not on the target: Y2011 and Y2013 share
    // ExportTables2011, yet each gets the file its own traits name.
    case TfrmPrintRep:
    case TfrmPrintRepO:
    case ExportTables2011:
    case ExportTables2015:
    case ExportTablesO:
        route.templateFile = YearBreakpoints::traits(variant).reportTemplate;
        break;
    // The entry windows and TfrmAuditingO come here and leave both strings empty.
    default:
        break;
    }
    return route;
}

CommandRoute CommandRoute::choose(MainCommand command, const QString &dataVersion, int year)
{
    return choose(command, YearBreakpoints::variantOf(dataVersion, year));
}

CommandRoute CommandRoute::choose(MainCommand command, const QString &dataVersion, const QString &year)
{
    return choose(command, YearBreakpoints::variantOf(dataVersion, year));
}
