#include "core/entry/JointReviewComputation.h"

#include "core/common/Currency.h"
#include "core/data/OneRecordTable.h"
#include "core/data/Query.h"
#include "core/entry/CellAmount.h"
#include "core/grid/ReportGridModel.h"

#include <QHash>
#include <QList>
#include <QPoint>

namespace {

constexpr int AmountColumn = 4; // of the plans and the expenditure lines
constexpr int FirstExpenditureRow = 18;

// A cell taken from 表二: the sum of record columns (empty when 0), or the sum of cells written before it
// ("0.00" when 0).
struct IncomeCell
{
    int column;
    int row;
    QList<const char *> stored;
    QList<QPoint> cells = {};
};

// In the order they are written: a sum of cells reads cells written above it.
const QList<IncomeCell> kIncomeCells = {
    {1, 13, {"E0"}},
    {3, 13, {"E2"}},
    {5, 13, {"E0", "E2"}},
    {1, 14, {"E1"}},
    {3, 14, {"E3"}},
    {5, 14, {"E1", "E3"}},
    {1, 12, {"E0", "E1"}},
    {3, 12, {"E2", "E3"}},
    {5, 12, {}, {{1, 12}, {3, 12}}},
    {1, 16, {"E4"}},
    {5, 16, {"E4"}},
    {1, 17, {"E5"}},
    {5, 17, {"E5"}},
    {3, 15, {"E6"}},
    {1, 15, {}, {{1, 16}, {1, 17}}},
    {5, 15, {}, {{1, 16}, {1, 17}, {3, 15}}},
    {4, 25, {"E9"}},
    {4, 26, {"E10"}},
    {4, 27, {"E11"}},
    {4, 28, {"E13"}},
    {4, 29, {"E14"}},
    {4, 30, {"A4"}},
    {1, 31, {"A5"}},
    {1, 32, {"E16"}},
    {1, 33, {"E17"}},
};

struct TypeLine
{
    const char *type;
    int row; // in column 4
};
const QList<TypeLine> kExpertCostTypes = {
    {"普通项目", 18}, {"特殊项目", 19}, {"重点项目", 20}, {"文教项目", 21}};
const QList<TypeLine> kThousandTalentTypes = {{"高端经技项目", 22}, {"高端文教项目", 23}, {"千人计划项目", 24}};

// The remark's label of each of the eleven categories: while the remark is empty, then after an entry.
struct OverPlanLabel
{
    const char *first;
    const char *later;
};
const OverPlanLabel kLabels[11] = {
    {" 普通专家经费超计划数：", "; 普通专家经费超计划数："},
    {" 特殊专家经费超计划数：", "; 特殊专家经费超计划数："},
    {" 重点项目经费超计划数：", "; 重点项目经费超计划数："},
    {" 文教项目经费超计划数：", "; 文教项目经费超计划数："},
    {" 高端外国专家项目超计划数（经技类）：", "; 高端外国专家项目超计划数（经技类）："},
    {" 高端外国专家项目超计划数（文教类）：", "; 高端外国专家项目超计划数（文教类）："},
    {" “青禾千人计划”工薪补助计划数：", "; “青禾千人计划”工薪补助计划数："},
    {" “软件专项计划数：", "; 软件专项计划数："},
    {" 独联体专项计划数：", "; 独联体专项计划数："},
    {" 引智成果推广费计划数：", "; 引智成果推广费计划数："},
    {" 引智活动费计划数：", "; 引智活动费计划数："},
};

void fillFromIncome(ReportGridModel &grid, const DbConnection &year)
{
    Query q(year, OneRecordTable::select(QStringLiteral("E0,E1,E2,E3,E4,E5,E6,E9,E10,E11,E13,E14,E16,E17,A4,A5"),
                                         QStringLiteral("tbl2")));
    if (!q.next())
        return;
    for (const IncomeCell &cell : kIncomeCells) {
        Currency sum;
        if (cell.cells.isEmpty()) {
            for (const char *column : cell.stored)
                sum += Currency::fromVariant(q.value(QString::fromLatin1(column)));
            grid.setCellText(cell.column, cell.row, sum.isZero() ? QString() : sum.format());
        } else {
            for (const QPoint &p : cell.cells)
                sum += CellAmount::read(grid, p.x(), p.y());
            CellAmount::write(grid, cell.column, cell.row, sum);
        }
    }
}

// Sums of dTotal by project type over the lines other than the total line; a type written exactly as one of the
// lines' counts there, any other counts nowhere. A type without lines leaves its cell empty.
void fillByType(ReportGridModel &grid, const DbConnection &year, const QString &table, const QList<TypeLine> &lines)
{
    for (const TypeLine &line : lines)
        grid.setCellText(AmountColumn, line.row, QString());
    QHash<QString, Currency> sums;
    Query q(year, QStringLiteral("select sProjectType,dTotal from %1 where nLineID<>2").arg(table));
    while (q.next()) {
        if (q.value(0).isNull())
            continue;
        Currency &sum = sums[q.value(0).toString()];
        sum += Currency::fromVariant(q.value(1));
    }
    for (const TypeLine &line : lines) {
        const auto sum = sums.constFind(QString::fromUtf8(line.type));
        if (sum != sums.constEnd())
            CellAmount::write(grid, AmountColumn, line.row, *sum);
    }
}

// An amount as plain text: no separators, at most four decimals without trailing zeros, "." as decimal point.
QString plainAmount(Currency amount)
{
    QString text = amount.toPlainString();
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The categories spent over their plan, each with the plan less the expenditure (a negative amount).
QString overPlanRemark(const ReportGridModel &grid)
{
    QString remark;
    for (int i = 0; i < 11; ++i) {
        const Currency plan = CellAmount::read(grid, AmountColumn, i);
        const Currency spent = CellAmount::read(grid, AmountColumn, FirstExpenditureRow + i);
        const Currency difference = plan - spent;
        if (difference >= Currency())
            continue;
        remark += QString::fromUtf8(remark.isEmpty() ? kLabels[i].first : kLabels[i].later);
        remark += plainAmount(difference);
    }
    return remark;
}

} // namespace

void JointReviewComputation::run(ReportGridModel &grid, const DbConnection &year)
{
    fillFromIncome(grid, year);
    fillByType(grid, year, QStringLiteral("tbl3"), kExpertCostTypes);
    fillByType(grid, year, QStringLiteral("tbl10"), kThousandTalentTypes);
    // The plans as typed against the expenditure just written: what the save after this one stores.
    grid.setCellText(RemarkColumn, RemarkRow, overPlanRemark(grid));
}
