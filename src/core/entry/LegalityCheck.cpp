#include "core/entry/LegalityCheck.h"

#include "core/common/Currency.h"
#include "core/common/Dates.h"
#include "core/common/QzError.h"
#include "core/common/TextRules.h"
#include "core/data/ReportTable.h"
#include "core/entry/EntryTables.h"
#include "core/entry/ListTableDescription.h"
#include "core/grid/ReportGridModel.h"

#include <algorithm>

namespace {

using Kind = LegalityFinding::Kind;

// A column a rule tests: by the stored column it shows, or by its place in the grid where the rule has always gone
// by place whatever the year's grid shows there.
struct Column
{
    QString stored = {};
    int position = -1;
};

Column named(const char *stored)
{
    return {.stored = QString::fromLatin1(stored)};
}

Column at(int position)
{
    return {.position = position};
}

enum class Test {
    OpeningAmount, // not blank and below 0; the cells of a fixed form, by row
    Required,      // blank, else illegal characters
    OptionalText,  // illegal characters unless blank
    DatePair,      // each date blank or outside the year, then the pair's order
    Filled,        // blank gives a finding on the line
};

struct Rule
{
    Test test;
    QList<Column> columns;
    bool spaced = false;        // a blank after the table's label in the rule's findings
    bool illegalSpaced = false; // the same for its illegal-character findings
    Kind blankKind = Kind::Blank;
    QList<int> rows = {};
    bool numberedByGridColumn = false; // its findings name the grid column in place of the column's 栏次
};

struct TableRules
{
    ReportTableId table;
    QList<Rule> rules;
};

// The tables in the order they are checked, each with its rules in the order they run on a line. A rule whose
// column a year's table lacks does not run.
const QList<TableRules> &checkedTables(ReportLayout layout)
{
    const Column projectId = named("sProjectID");
    const Column projectName = named("sProjectName");
    static const QList<TableRules> tables{
        {ReportTableId::BalanceSheet, {{.test = Test::OpeningAmount, .columns = {at(2)}, .rows = {3, 4}}}},
        {ReportTableId::ExpertCosts,
         {{.test = Test::Required, .columns = {projectId, projectName}, .illegalSpaced = true},
          {.test = Test::DatePair, .columns = {named("dateBegin"), named("dateEnd")}},
          // the days column is there from 2014
          {.test = Test::Filled, .columns = {named("ddateNum")}, .blankKind = Kind::NoDays},
          {.test = Test::Filled, .columns = {named("nExpertNumber")}, .blankKind = Kind::NoExperts},
          {.test = Test::Required, .columns = {named("sExpertName"), named("sExpertCountry")}}}},
        // 表四, 表五 and 表七 test the same two places in every year: the days column moves 专家人次 into them.
        {ReportTableId::SoftwareProgramme,
         {{.test = Test::DatePair, .columns = {named("dateBegin"), named("dateEnd")}},
          {.test = Test::Required, .columns = {projectId, projectName}},
          {.test = Test::Required, .columns = {at(6), at(7)}}}},
        {ReportTableId::CisProgramme,
         {{.test = Test::DatePair, .columns = {named("dateBegin"), named("dateEnd")}},
          {.test = Test::Required, .columns = {projectId, projectName}, .spaced = true, .illegalSpaced = true},
          {.test = Test::Required, .columns = {at(6), at(7)}}}},
        {ReportTableId::ResultsPromotion,
         {{.test = Test::Required, .columns = {projectId, projectName}, .spaced = true, .illegalSpaced = true},
          {.test = Test::DatePair,
           .columns = {named("dateActualizeBegin"), named("dateActualizeEnd")},
           .spaced = true},
          {.test = Test::OptionalText, .columns = {named("sProjectContent")}, .spaced = true, .illegalSpaced = true}}},
        {ReportTableId::ThousandTalents,
         {{.test = Test::DatePair, .columns = {named("dateBegin"), named("dateEnd")}},
          {.test = Test::Required,
           .columns = {projectId, projectName, named("sProjectType")},
           .spaced = true,
           .illegalSpaced = true},
          {.test = Test::Required, .columns = {at(7), at(8)}}}},
        {ReportTableId::AllocatedFunds,
         {{.test = Test::Required,
           .columns = {projectId, projectName, named("sUnitName")},
           .spaced = true,
           .illegalSpaced = true}}},
    };
    if (layout != ReportLayout::Layout2010)
        return tables;
    // Through 2010 表三 names 项目号 and 项目名称 by their grid columns, and there is no 千人计划 table.
    static const QList<TableRules> tables2010 = [] {
        QList<TableRules> legacy = tables;
        legacy.removeIf([](const TableRules &t) { return t.table == ReportTableId::ThousandTalents; });
        for (TableRules &t : legacy)
            if (t.table == ReportTableId::ExpertCosts)
                t.rules.first().numberedByGridColumn = true;
        return legacy;
    }();
    return tables2010;
}

// Blank: nothing left once blanks and control characters are cut from both ends.
bool isBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0x20; });
}

// Runs the rules of one table over its grid.
class TableCheck
{
public:
    TableCheck(const EntryTables &tables, int tab, QList<LegalityFinding> &found)
        : m_tables(tables), m_table(tables.table(tab)), m_grid(tables.grid(tab)),
          m_list(tables.routines(tab).listDescription()), m_found(found)
    {
        // The column numbers of the 栏次 row: 项目号 has none (0), the numbered columns count from 1.
        if (m_list) {
            int number = 0;
            for (const ListTableColumn &c : m_list->columns)
                m_numbers << (c.numbered ? ++number : 0);
        }
    }

    void run(const QList<Rule> &rules)
    {
        if (!m_list) {
            for (const Rule &rule : rules)
                for (int row : rule.rows)
                    runRule(rule, row);
            return;
        }
        // A list table without data lines passes; the total line is never tested.
        if (m_grid.rowCount() <= m_list->firstLine())
            return;
        for (int row = m_list->firstLine(); row < m_grid.rowCount(); ++row)
            for (const Rule &rule : rules)
                runRule(rule, row);
    }

private:
    // The grid column of a rule's column in the year's grid; -1 when the grid has none.
    int gridColumn(const Column &column) const
    {
        if (column.position >= 0)
            return column.position < m_grid.columnCount() ? column.position : -1;
        if (!m_list)
            return -1;
        for (int c = 0; c < m_list->columns.size(); ++c)
            if (m_list->columns[c].stored == column.stored)
                return c;
        return -1;
    }

    // The number a finding names its column by: the 栏次 of a list table's column, the grid column of a fixed form.
    int numberOf(int column) const { return m_list ? m_numbers.value(column) : column; }

    void add(int row, int column, int number, Kind kind, bool spaced)
    {
        m_found << LegalityFinding{&m_table, row, column, number, kind, spaced};
    }

    // Names the cell as the findings do, a date by the number of its pair.
    [[noreturn]] void unreadable(int row, int column, int number, const QString &what) const
    {
        throw QzError(QStringLiteral("%1%2 行 %3 列的“%4”不是%5，合法性检查不能继续。")
                          .arg(m_table.ruleLabel())
                          .arg(row)
                          .arg(number)
                          .arg(m_grid.cellText(column, row), what));
    }

    void runRule(const Rule &rule, int row)
    {
        QList<int> columns;
        for (const Column &c : rule.columns)
            columns << gridColumn(c);
        if (columns.contains(-1))
            return;
        switch (rule.test) {
        case Test::OpeningAmount:
            for (int c : columns)
                openingAmount(row, c);
            break;
        case Test::Required:
        case Test::OptionalText:
            for (int c : columns)
                text(rule, row, c, rule.numberedByGridColumn ? c : numberOf(c));
            break;
        case Test::DatePair:
            datePair(rule, row, columns[0], columns[1]);
            break;
        case Test::Filled:
            if (isBlank(m_grid.cellText(columns[0], row)))
                add(row, columns[0], numberOf(columns[0]), rule.blankKind, rule.spaced);
            break;
        }
    }

    void openingAmount(int row, int column)
    {
        const QString text = m_grid.cellText(column, row);
        if (isBlank(text))
            return;
        const std::optional<Currency> amount = Currency::parse(StripCommas(text));
        if (!amount)
            unreadable(row, column, numberOf(column), QStringLiteral("金额"));
        if (*amount < Currency())
            add(row, column, numberOf(column), Kind::NegativeAmount, false);
    }

    void text(const Rule &rule, int row, int column, int number)
    {
        const QString text = m_grid.cellText(column, row);
        if (isBlank(text)) {
            if (rule.test == Test::Required)
                add(row, column, number, Kind::Blank, rule.spaced);
        } else if (HasIllegalChars(text)) {
            add(row, column, number, Kind::IllegalChars, rule.illegalSpaced);
        }
    }

    // A date of the pair: none when blank.
    std::optional<QDate> date(const Rule &rule, int row, int column, int number)
    {
        const QString text = m_grid.cellText(column, row);
        if (isBlank(text)) {
            add(row, column, number, Kind::DateBlank, rule.spaced);
            return std::nullopt;
        }
        const std::optional<QDate> date = Dates::parseCell(text);
        if (!date)
            unreadable(row, column, number, QStringLiteral("日期"));
        if (date->year() != m_tables.yearNumber())
            add(row, column, number, Kind::DateOutsideYear, rule.spaced);
        return date;
    }

    void datePair(const Rule &rule, int row, int beginColumn, int endColumn)
    {
        const int number = numberOf(beginColumn);
        const std::optional<QDate> begin = date(rule, row, beginColumn, number);
        const std::optional<QDate> end = date(rule, row, endColumn, number);
        if (begin && end && *end < *begin)
            add(row, beginColumn, number, Kind::EndBeforeBegin, rule.spaced);
    }

    const EntryTables &m_tables;
    const ReportTable &m_table;
    const ReportGridModel &m_grid;
    const ListTableDescription *m_list;
    QList<int> m_numbers;
    QList<LegalityFinding> &m_found;
};

} // namespace

void LegalityCheck::findings(const EntryTables &tables, QList<LegalityFinding> &found)
{
    for (const TableRules &checked : checkedTables(tables.layout()))
        for (int tab = 0; tab < tables.count(); ++tab)
            if (tables.table(tab).id == checked.table)
                TableCheck(tables, tab, found).run(checked.rules);
}

QStringList LegalityCheck::memoLines(const QList<LegalityFinding> &found, const QString &yearText)
{
    QStringList lines;
    for (const LegalityFinding &f : found)
        lines << f.line(yearText) << QString();
    return lines;
}
