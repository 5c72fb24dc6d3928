#include "core/entry/EntryTableFactory.h"

#include "core/entry/AllocatedFundsRoutines.h"
#include "core/entry/BalanceSheetRoutines.h"
#include "core/entry/BasicFiguresRoutines.h"
#include "core/entry/CurrentAccountsRoutines.h"
#include "core/entry/ExpertCostsRoutines.h"
#include "core/entry/IncomeExpenditureRoutines.h"
#include "core/entry/ProgrammeCostRoutines.h"
#include "core/entry/ResultsPromotionRoutines.h"
#include "core/entry/StandInTableRoutines.h"
#include "core/entry/ThousandTalentsRoutines.h"

std::unique_ptr<ReportTableRoutines> EntryTableFactory::make(const EntryTableContext &context)
{
    const QString &id = context.table.identifier;
    if (id == QLatin1String("BalanceSheet"))
        return std::make_unique<BalanceSheetRoutines>(context);
    if (id == QLatin1String("IncomeExpenditure"))
        return std::make_unique<IncomeExpenditureRoutines>(context);
    if (id == QLatin1String("ExpertCosts"))
        return std::make_unique<ExpertCostsRoutines>(context);
    if (id == QLatin1String("SoftwareProgramme") || id == QLatin1String("CisProgramme")) // 表四 and 表五 share
        return std::make_unique<ProgrammeCostRoutines>(context);
    if (id == QLatin1String("CurrentAccounts"))
        return std::make_unique<CurrentAccountsRoutines>(context);
    if (id == QLatin1String("BasicFigures"))
        return std::make_unique<BasicFiguresRoutines>(context);
    if (id == QLatin1String("ThousandTalents"))
        return std::make_unique<ThousandTalentsRoutines>(context);
    if (id == QLatin1String("ResultsPromotion"))
        return std::make_unique<ResultsPromotionRoutines>(context);
    if (id == QLatin1String("AllocatedFunds"))
        return std::make_unique<AllocatedFundsRoutines>(context);
    // The tables without routines of their own yet show their stored columns through the stand-in.
    return std::make_unique<StandInTableRoutines>(context);
}
