#pragma once

#include "core/entry/FixedFormDescription.h"
#include "core/entry/ListTableDescription.h"
#include "core/entry/ReportTableRoutines.h"

#include <memory>
#include <variant>

struct ReportVariantTraits;

// The description of each report table of both entry windows, one source file per table under tables/ (the
// through-2010 ones named so where they are descriptions of their own), and the mechanism that runs it. A
// description is made for the year's variant where its lines or widths differ by year or data version; the columns
// a variant lacks are left out by the mechanism.
namespace TableDescriptions {
FixedFormDescription balanceSheet();
FixedFormDescription incomeExpenditure(const ReportVariantTraits &traits); // 表二's two sets of lines
ListTableDescription expertCosts(const ReportVariantTraits &traits);
ListTableDescription programmeCosts(ReportTableId id, const ReportVariantTraits &traits); // 表四 and 表五
ListTableDescription resultsPromotion(const ReportVariantTraits &traits);
ListTableDescription thousandTalents(const ReportVariantTraits &traits);
ListTableDescription allocatedFunds(const ReportVariantTraits &traits);
ListTableDescription currentAccounts(const ReportVariantTraits &traits);
FixedFormDescription basicFigures();
FixedFormDescription jointReview();

// Through 2010, in both data versions.
FixedFormDescription balanceSheet2010(const ReportVariantTraits &traits);
FixedFormDescription incomeExpenditure2010(const ReportVariantTraits &traits);
FixedFormDescription basicFigures2010(const ReportVariantTraits &traits);

// The list tables through 2010 that no later table shares, both data versions.
ListTableDescription expertCosts2010(const ReportVariantTraits &traits);
ListTableDescription programmeCosts2010(ReportTableId id, const ReportVariantTraits &traits); // 表四 and 表五

// How many experts a 专家姓名 text of 表七 names: one more than its separators; the empty text names one.
int expertNameCount(const QString &names);

using Description = std::variant<FixedFormDescription, ListTableDescription>;
// The table's description for the variant, in the table's layout.
Description of(const ReportTable &table, const ReportVariantTraits &traits);

// The routines that run the table's description for the year and its layout.
std::unique_ptr<ReportTableRoutines> routinesFor(const EntryTableContext &context);
}
