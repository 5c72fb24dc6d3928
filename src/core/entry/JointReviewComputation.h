#pragma once

class DbConnection;
class ReportGridModel;

// Fills 表十一 from the tables just stored (opening balances, income, expenditure, totals, carry-forward and the
// over-plan remark), between its two saves inside the transaction of storing all tables. It writes only into the
// grid; a failing select throws and ends the save.
class JointReviewComputation
{
public:
    // The remark: the merged cell of columns 3 to 5 and rows 31 to 33.
    static constexpr int RemarkColumn = 3;
    static constexpr int RemarkRow = 31;

    static void run(ReportGridModel &grid, const DbConnection &year);
};
