#pragma once

class DbConnection;
class ReportGridModel;

// Fills 表十一 from the tables just stored (opening balances, income, expenditure, totals, carry-forward and the
// over-plan remark), between its two saves inside the transaction of storing all tables.
class JointReviewComputation
{
public:
    static void run(ReportGridModel &grid, const DbConnection &year);
};
