#pragma once

class DataSet;
class DbConnection;
class GridRows;

// The print numbers of the through-2010 audit list: IID of tblAuditing (added when the table lacks it) is 0 for
// every rule and, for a rule whose text the list shows, the running number of the list's row; of two rows with
// one text the later wins, and a finding of the comparison with last year matches no rule.
class AuditListNumbers
{
public:
    // Numbers the rules, then opens result on the failed rules with their numbers, in rule-number order. The
    // numbering is one transaction; a failing statement throws DbError and leaves tblAuditing as it was.
    static void number(const DbConnection &year, const GridRows &list, DataSet &result);
};
