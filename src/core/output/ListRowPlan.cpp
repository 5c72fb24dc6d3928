#include "core/output/ListRowPlan.h"

#include "core/common/QzError.h"

namespace {

// The rows of a worksheet in the office; a row beyond them fails there too.
constexpr int sheetRows = 1048576;

// A row of the sheet while the steps run: the template row it was (0 for an inserted one) and a number of
// its own that the lines written into it keep.
struct PlannedRow
{
    int templateRow;
    int id;
};

} // namespace

ListRowPlan::ListRowPlan(const QList<int> &lineRows, int insertOffset, int trailingRows, int keptRows)
{
    m_finalRows.fill(0, lineRows.size());
    if (lineRows.isEmpty())
        return;
    QList<PlannedRow> rows;
    int templateRows = 0;
    int ids = 0;
    const auto reach = [&](int row) {
        if (row < 1 || row > sheetRows)
            throw QzError(QStringLiteral("第 %1 行不在工作表的范围之内。").arg(row));
        while (rows.size() < row)
            rows.append({++templateRows, ++ids});
    };

    QList<int> lineIds(lineRows.size());
    int row = 0;
    for (qsizetype i = 0; i < lineRows.size(); ++i) {
        row = lineRows[i];
        reach(row);
        lineIds[i] = rows[row - 1].id;
        reach(row + insertOffset - 1);
        rows.insert(row + insertOffset - 1, PlannedRow{0, ++ids});
        if (rows.size() > sheetRows)
            throw QzError(QStringLiteral("第 %1 行不在工作表的范围之内。").arg(rows.size()));
    }
    reach(row + keptRows + trailingRows);
    rows.remove(row + keptRows, trailingRows);

    // The template rows that are gone, in runs from the bottom up.
    QList<bool> kept(templateRows + 1, false);
    for (const PlannedRow &r : rows)
        if (r.templateRow > 0)
            kept[r.templateRow] = true;
    for (int t = templateRows; t >= 1;) {
        if (kept[t]) {
            --t;
            continue;
        }
        int first = t;
        while (first > 1 && !kept[first - 1])
            --first;
        m_deletes.append({first, t - first + 1});
        t = first - 1;
    }
    // The inserted rows, in runs from the top down, and where each line ends.
    for (qsizetype i = 0; i < rows.size();) {
        if (rows[i].templateRow == 0) {
            qsizetype end = i;
            while (end < rows.size() && rows[end].templateRow == 0)
                ++end;
            m_inserts.append({int(i + 1), int(end - i)});
            i = end;
        } else {
            ++i;
        }
    }
    QList<int> rowOfId(ids + 1, 0);
    for (qsizetype i = 0; i < rows.size(); ++i)
        rowOfId[rows[i].id] = int(i + 1);
    for (qsizetype i = 0; i < lineRows.size(); ++i)
        m_finalRows[i] = rowOfId[lineIds[i]];
}
