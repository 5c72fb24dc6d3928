#include "core/entry/EntryTableFactory.h"

#include "core/entry/ProgrammeCostRoutines.h"
#include "core/entry/StandInTableRoutines.h"

std::unique_ptr<ReportTableRoutines> EntryTableFactory::make(const EntryTableContext &context)
{
    if (context.table.identifier == QLatin1String("SoftwareProgramme") // 表四 and 表五 share their routines
        || context.table.identifier == QLatin1String("CisProgramme"))
        return std::make_unique<ProgrammeCostRoutines>(context);
    // Every table still uses the stand-in; a table's own routines take its place here, by context.table.identifier
    // (BalanceSheet, IncomeExpenditure, ExpertCosts, SoftwareProgramme, CisProgramme, ResultsPromotion,
    // ThousandTalents, AllocatedFunds, CurrentAccounts, BasicFigures, JointReview).
    return std::make_unique<StandInTableRoutines>(context);
}
