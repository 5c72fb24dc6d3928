#include "core/entry/EntryTableFactory.h"

#include "core/entry/BasicFiguresRoutines.h"
#include "core/entry/CurrentAccountsRoutines.h"
#include "core/entry/ExpertCostsRoutines.h"
#include "core/entry/StandInTableRoutines.h"

std::unique_ptr<ReportTableRoutines> EntryTableFactory::make(const EntryTableContext &context)
{
    if (context.table.identifier == QLatin1String("CurrentAccounts"))
        return std::make_unique<CurrentAccountsRoutines>(context);
    if (context.table.identifier == QLatin1String("BasicFigures"))
        return std::make_unique<BasicFiguresRoutines>(context);
    // Every table still uses the stand-in; a table's own routines take its place here, by context.table.identifier
    // (BalanceSheet, IncomeExpenditure, ExpertCosts, SoftwareProgramme, CisProgramme, ResultsPromotion,
    // ThousandTalents, AllocatedFunds, CurrentAccounts, BasicFigures, JointReview).
    if (context.table.identifier == QLatin1String("ExpertCosts"))
        return std::make_unique<ExpertCostsRoutines>(context);
    return std::make_unique<StandInTableRoutines>(context);
}
