#pragma once

// What a report table is, whatever its number in a layout: the through-2010 layout has all but ThousandTalents
// and JointReview, under other report numbers from 表七 on. Code tells tables apart by this, never by a name.
enum class ReportTableId {
    BalanceSheet,      // tbl1
    IncomeExpenditure, // tbl2
    ExpertCosts,       // tbl3
    SoftwareProgramme, // tbl4
    CisProgramme,      // tbl5
    ResultsPromotion,  // tbl6
    AllocatedFunds,    // tbl7
    CurrentAccounts,   // tbl8
    BasicFigures,      // tbl9
    ThousandTalents,   // tbl10
    JointReview,       // tbl11
};
