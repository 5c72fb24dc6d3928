/*
 * Produces, for one variant of the report layout, the data that drives the comparison with last
 * year: column pairs with finished finding texts for tbl1 and tbl2, and three descriptions of
 * balance lists. LastYearComparison goes through them in list order, so the order here is also the
 * order of the findings. The variant changes labels, column choices and matching keys, while the
 * comparing code stays the same.
 */
#include "core/audit/ComparisonRules.h"

#include "core/common/QzError.h"

#include <tuple>

namespace {

using V = ComparisonVariant;

using Check = ComparisonRules::FixedCheck;

// 表一's opening columns against last year's closing columns, by label.
QList<Check> tbl1Lines(V variant)
{
    const bool l = variant == V::Layout2010;
    const bool c = variant == V::From2014;
    // Each entry holds the label, this year's opening column and last year's closing column.
    // Swapping the two columns would compile and compare the wrong sides.
    QList<std::tuple<QString, const char *, const char *>> lines{
        {QStringLiteral("现金"), "E0", "E3"},
        {QStringLiteral("银行存款"), "E1", "E4"},
        {l ? QStringLiteral("暂付款") : QStringLiteral("其他应付款"), "E2", "E5"},
        {QStringLiteral("拨出经费"), "E6", "E7"},
        {l ? QStringLiteral("暂存款") : QStringLiteral("其他应收款"), "E8", "E9"},
        {QStringLiteral("拨入经费结余"), "E10", "E13"},
    };
    // 2013's 表一 has no lines of the two special programmes to compare.
    if (variant != V::Year2013) {
        // Appended at this point so that their findings come before the totals. The list has 13
        // lines with them and 11 for 2013.
        lines.append({c ? QStringLiteral("“千人计划”配套引智经费结转") : QStringLiteral("软件专项结余"), "E11", "E14"});
        lines.append({c ? QStringLiteral("其他引智专项经费结转") : QStringLiteral("独联体专项结余"), "E12", "E15"});
    }
    lines.append({QStringLiteral("资产合计"), "A0", "A1"});
    lines.append({QStringLiteral("资产部类合计"), "A2", "A3"});
    lines.append({QStringLiteral("负债合计"), "A4", "A5"});
    lines.append({QStringLiteral("净资产合计"), "A6", "A7"});
    lines.append({QStringLiteral("负债部类合计"), "A8", "A9"});
    QList<Check> checks;
    // The first entry becomes E0 against E3 with the finding "【表1】现金:上年期末数不等于本年期初数".
    for (const auto &[label, thisYear, lastYear] : lines)
        checks << Check{thisYear, lastYear, QStringLiteral("【表1】") + label + ComparisonRules::differs()};
    return checks;
}

QList<Check> tbl2Checks(V variant)
{
    const QString line1 = QStringLiteral("【表2】今年1行（上年拨入经费结余） <> 【表1】上年13行4栏");
    if (variant == V::Before2013 || variant == V::Layout2010)
        return {{"E0", "A5", line1}};
    QList<Check> checks{{"A0", "A5", line1}};
    if (variant == V::From2014) {
        checks << Check{"E0", "E16", QStringLiteral("【表2】今年2行（上年拨入\"千人计划\"经费结余） <> 【表1】上年14行4栏")};
        checks << Check{"E1", "E17", QStringLiteral("【表2】今年3行（上年拨入其他经费结余） <> 【表1】上年15行4栏")};
    }
    return checks;
}

QList<ComparisonRules::BalancePart> balanceParts(V variant)
{
    const bool l = variant == V::Layout2010;
    // For 2013 this flag sets both keyedByLine and namesLine in the two tbl8 parts: their lines
    // must also agree in nLineID, and the finding states that number.
    const bool b = variant == V::Year2013;
    const QString retry = QStringLiteral("本年有年初数的记录和去年有年末数的记录数不同，结转上年数据后再试");
    // The allocated-funds list is 表七 in the through-2010 layout, 表八 later; the list of receivables and
    // payables is 表八, later 表九.
    const ComparisonRules::BalancePart allocated{
        "tbl7", "dYearEndMoney", "dYearBeginMoney", {"sProjectID"}, false,
        (l ? QStringLiteral("表七") : QStringLiteral("表八")) + retry,
        l ? QStringLiteral("【表7】") : QStringLiteral("【表8】"), "sProjectID", false};
    const QString listNumber = l ? QStringLiteral("表八") : QStringLiteral("表九");
    const QString listPrefix = l ? QStringLiteral("【表8】") : QStringLiteral("【表9】");
    // Both sections lie in tbl8 and are told apart by the column suffix, 1 here and 2 for the next
    // part.
    const ComparisonRules::BalancePart payables{
        "tbl8", "dYearEndMoney1", "dYearBeginMoney1", {"sName1", "sReason1"}, b,
        listNumber + (l ? QStringLiteral("暂付款部分") : QStringLiteral("其他应付款部分")) + retry,
        listPrefix, "sName1", b};
    // Only 2013 heads the second section's findings with the table.
    const ComparisonRules::BalancePart receivables{
        "tbl8", "dYearEndMoney2", "dYearBeginMoney2", {"sName2", "sReason2"}, b,
        listNumber + (l ? QStringLiteral("暂存款部分") : QStringLiteral("其他应收款部分")) + retry,
        b ? listPrefix : QString(), "sName2", b};
    return {allocated, payables, receivables};
}

} // namespace

ComparisonRules ComparisonRules::of(ComparisonVariant variant)
{
    if (variant == V::None)
        throw QzError(QStringLiteral("本年度的数据不能与上年数据比较"));
    return ComparisonRules{tbl1Lines(variant), tbl2Checks(variant), balanceParts(variant)};
}
