#pragma once

#include "core/entry/FixedFormSpec.h"
#include "core/entry/ListTableSpec.h"
#include "core/entry/ReportTableRoutines.h"

#include <memory>

struct ReportVariantTraits;

// The description of each report table of the 2011-onward entry window, one source file per table under tables/,
// and the mechanism that runs it. A description is made for the year's variant where its lines or widths differ
// by year; the columns a variant lacks are left out by the mechanism.
namespace TableDescriptions {
FixedFormSpec balanceSheet();
FixedFormSpec incomeExpenditure(const ReportVariantTraits &traits); // 表二's two sets of lines
ListTableSpec expertCosts(const ReportVariantTraits &traits);
ListTableSpec programmeCosts(ReportTableId id, const ReportVariantTraits &traits); // 表四 and 表五
ListTableSpec resultsPromotion();
ListTableSpec thousandTalents(const ReportVariantTraits &traits);
ListTableSpec allocatedFunds();
ListTableSpec currentAccounts();
FixedFormSpec basicFigures();
FixedFormSpec jointReview(); // its computation at each save is JointReviewComputation

// How many experts a 专家姓名 text of 表七 names: one more than its separators; the empty text names one.
int expertNameCount(const QString &names);

// The routines that run the table's description for the year.
std::unique_ptr<ReportTableRoutines> routinesFor(const EntryTableContext &context);
}
