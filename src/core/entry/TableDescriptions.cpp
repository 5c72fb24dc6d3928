#include "core/entry/TableDescriptions.h"

#include "core/entry/FixedFormRoutines.h"
#include "core/entry/ListTableRoutines.h"

std::unique_ptr<ReportTableRoutines> TableDescriptions::routinesFor(const EntryTableContext &context)
{
    const ReportVariantTraits &traits = context.year.traits;
    const auto list = [&context](ListTableDescription desc) { return std::make_unique<ListTableRoutines>(context, desc); };
    const auto form = [&context](FixedFormDescription desc) { return std::make_unique<FixedFormRoutines>(context, desc); };
    if (context.table.layout == ReportLayout::Layout2010)
        return routinesFor2010(context);
    switch (context.table.id) {
    case ReportTableId::BalanceSheet:
        return form(balanceSheet());
    case ReportTableId::IncomeExpenditure:
        return form(incomeExpenditure(traits));
    case ReportTableId::ExpertCosts:
        return list(expertCosts(traits));
    case ReportTableId::SoftwareProgramme:
    case ReportTableId::CisProgramme:
        return list(programmeCosts(context.table.id, traits));
    case ReportTableId::ResultsPromotion:
        return list(resultsPromotion(traits));
    case ReportTableId::ThousandTalents:
        return list(thousandTalents(traits));
    case ReportTableId::AllocatedFunds:
        return list(allocatedFunds(traits));
    case ReportTableId::CurrentAccounts:
        return list(currentAccounts(traits));
    case ReportTableId::BasicFigures:
        return form(basicFigures());
    case ReportTableId::JointReview:
        return form(jointReview());
    }
    Q_UNREACHABLE();
    return nullptr;
}

std::unique_ptr<ReportTableRoutines> TableDescriptions::routinesFor2010(const EntryTableContext &context)
{
    // 表六 to 表八 are the 2011-onward tables of the same kind; the others have descriptions of their own.
    const ReportVariantTraits &traits = context.year.traits;
    const auto list = [&context](ListTableDescription desc) { return std::make_unique<ListTableRoutines>(context, desc); };
    const auto form = [&context](FixedFormDescription desc) { return std::make_unique<FixedFormRoutines>(context, desc); };
    switch (context.table.id) {
    case ReportTableId::BalanceSheet:
        return form(balanceSheet2010(traits));
    case ReportTableId::IncomeExpenditure:
        return form(incomeExpenditure2010(traits));
    case ReportTableId::ExpertCosts:
        return list(expertCosts2010(traits));
    case ReportTableId::SoftwareProgramme:
    case ReportTableId::CisProgramme:
        return list(programmeCosts2010(context.table.id, traits));
    case ReportTableId::ResultsPromotion:
        return list(resultsPromotion(traits));
    case ReportTableId::AllocatedFunds:
        return list(allocatedFunds(traits));
    case ReportTableId::CurrentAccounts:
        return list(currentAccounts(traits));
    case ReportTableId::BasicFigures:
        return form(basicFigures2010(traits));
    case ReportTableId::ThousandTalents:
    case ReportTableId::JointReview:
        break;
    }
    Q_UNREACHABLE();
    return nullptr;
}
