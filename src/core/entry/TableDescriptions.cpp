/*
 * Picks the description of a report table for its layout and builds the routines that work on it.
 * The layout chooses one of two switches, and the table's id the case in it; routinesFor then
 * looks at which alternative the returned variant holds and makes FixedFormRoutines or
 * ListTableRoutines. A new table id needs a case in both switches, and a new kind of description a
 * branch in routinesFor.
 */
#include "core/entry/TableDescriptions.h"

#include "core/entry/FixedFormRoutines.h"
#include "core/entry/ListTableRoutines.h"

namespace {

using namespace TableDescriptions;

Description description2011(ReportTableId id, const ReportVariantTraits &traits)
{
    switch (id) {
    case ReportTableId::BalanceSheet:
        return balanceSheet();
    case ReportTableId::IncomeExpenditure:
        return incomeExpenditure(traits);
    case ReportTableId::ExpertCosts:
        return expertCosts(traits);
    case ReportTableId::SoftwareProgramme:
    case ReportTableId::CisProgramme:
        // One function describes both programmes, so the id goes along to tell them apart.
        return programmeCosts(id, traits);
    case ReportTableId::ResultsPromotion:
        return resultsPromotion(traits);
    case ReportTableId::ThousandTalents:
        return thousandTalents(traits);
    case ReportTableId::AllocatedFunds:
        return allocatedFunds(traits);
    case ReportTableId::CurrentAccounts:
        return currentAccounts(traits);
    case ReportTableId::BasicFigures:
        return basicFigures();
    case ReportTableId::JointReview:
        return jointReview();
    }
    // Each case above returns. Getting here with another value is undefined behaviour, so id has
    // to be one of the enumerators.
    Q_UNREACHABLE();
    return {};
}

// 表六 to 表八 are the 2011-onward tables of the same kind; the others have descriptions of their own.
Description description2010(ReportTableId id, const ReportVariantTraits &traits)
{
    switch (id) {
    case ReportTableId::BalanceSheet:
        return balanceSheet2010(traits);
    case ReportTableId::IncomeExpenditure:
        return incomeExpenditure2010(traits);
    case ReportTableId::ExpertCosts:
        return expertCosts2010(traits);
    case ReportTableId::SoftwareProgramme:
    case ReportTableId::CisProgramme:
        return programmeCosts2010(id, traits);
    case ReportTableId::ResultsPromotion:
        return resultsPromotion(traits);
    case ReportTableId::AllocatedFunds:
        return allocatedFunds(traits);
    case ReportTableId::CurrentAccounts:
        return currentAccounts(traits);
    case ReportTableId::BasicFigures:
        return basicFigures2010(traits);
    // The 2010 layout has no description for these two. Asking for one runs into Q_UNREACHABLE, so
    // a caller must not pair them with that layout.
    case ReportTableId::ThousandTalents:
    case ReportTableId::JointReview:
        break;
    }
    Q_UNREACHABLE();
    return {};
}

} // namespace

TableDescriptions::Description TableDescriptions::of(const ReportTable &table, const ReportVariantTraits &traits)
{
    return table.layout == ReportLayout::Layout2010 ? description2010(table.id, traits)
                                                    : description2011(table.id, traits);
}

std::unique_ptr<ReportTableRoutines> TableDescriptions::routinesFor(const EntryTableContext &context)
{
    Description description = of(context.table, context.year.traits);
    // get_if points into the local variant, so the form can be moved out rather than copied.
    if (auto *form = std::get_if<FixedFormDescription>(&description))
        return std::make_unique<FixedFormRoutines>(context, std::move(*form));
    return std::make_unique<ListTableRoutines>(context, std::get<ListTableDescription>(std::move(description)));
}
