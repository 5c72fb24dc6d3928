#pragma once

#include <QString>

#include <functional>
#include <map>
#include <utility>
#include <vector>

// Cell writes gathered for one sheet, so that they travel to the office as a few rectangular blocks instead
// of one call per cell. A later write to a cell replaces an earlier one.
class WriteBatch
{
public:
    struct Write
    {
        enum class Kind { Text, Number, Clear };
        Kind kind = Kind::Clear;
        QString text;
        double value = 0;
        QString format; // a number's display format; empty keeps the cell's own
    };

    // A rectangle of cells, rows and columns from 1, inclusive.
    struct Block
    {
        int firstRow, firstColumn, lastRow, lastColumn;
    };

    void put(int row, int column, Write write) { m_writes[{row, column}] = std::move(write); }
    bool isEmpty() const { return m_writes.empty(); }
    std::size_t size() const { return m_writes.size(); }
    void clear() { m_writes.clear(); }
    const Write &at(int row, int column) const { return m_writes.at({row, column}); }

    // Covers the writes that key() accepts (a non-null key) with rectangles whose cells all share one key:
    // runs of neighbouring cells of a row, and runs of equal rows stacked. The key of each block goes with it.
    std::vector<std::pair<Block, QString>> blocks(const std::function<QString(const Write &)> &key) const;

private:
    std::map<std::pair<int, int>, Write> m_writes;
};
