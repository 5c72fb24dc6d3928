#include "core/entry/EntryTableFactory.h"

#include "core/entry/BalanceSheetRoutines.h"
#include "core/entry/ExpertCostsRoutines.h"
#include "core/entry/IncomeExpenditureRoutines.h"
#include "core/entry/StandInTableRoutines.h"

std::unique_ptr<ReportTableRoutines> EntryTableFactory::make(const EntryTableContext &context)
{
    // Every table still uses the stand-in; a table's own routines take its place here, by context.table.identifier
    // (BalanceSheet, IncomeExpenditure, ExpertCosts, SoftwareProgramme, CisProgramme, ResultsPromotion,
    // ThousandTalents, AllocatedFunds, CurrentAccounts, BasicFigures, JointReview).
    if (context.table.identifier == QLatin1String("BalanceSheet"))
        return std::make_unique<BalanceSheetRoutines>(context);
    if (context.table.identifier == QLatin1String("IncomeExpenditure"))
        return std::make_unique<IncomeExpenditureRoutines>(context);
    if (context.table.identifier == QLatin1String("ExpertCosts"))
        return std::make_unique<ExpertCostsRoutines>(context);
    return std::make_unique<StandInTableRoutines>(context);
}
