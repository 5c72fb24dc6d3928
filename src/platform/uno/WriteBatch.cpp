/*
 * Covers the gathered writes in one ordered pass: neighbouring cells with the same key join into a
 * run, and a run repeated exactly in the next row extends the block above it.
 */
#include "platform/uno/WriteBatch.h"

#include <tuple>

std::vector<std::pair<WriteBatch::Block, QString>>
WriteBatch::blocks(const std::function<QString(const Write &)> &key) const
{
    using Run = std::tuple<int, int, QString>; // first column, last column, key
    std::vector<std::pair<Block, QString>> done;
    std::map<Run, Block> open; // blocks that end in the previous row
    // 0 stands for no row yet, since rows count from 1.
    int currentRow = 0;
    std::vector<Run> runs;

    auto finishRow = [&](int row) {
        std::map<Run, Block> next;
        for (const Run &run : runs) {
            auto it = open.find(run);
            // Equal runs in rows 5 and 6 share one block; if row 6 has no writes, the run in row 7
            // starts a new one.
            if (it != open.end() && it->second.lastRow == row - 1) {
                it->second.lastRow = row;
                next.emplace(run, it->second);
                open.erase(it);
            } else {
                next.emplace(run, Block{row, std::get<0>(run), row, std::get<1>(run)});
            }
        }
        // Blocks still in open were not continued by this row, so they are complete.
        for (auto &[run, block] : open)
            done.emplace_back(block, std::get<2>(run));
        open = std::move(next);
        runs.clear();
    };

    for (const auto &[position, write] : m_writes) {
        const auto [row, column] = position;
        const QString k = key(write);
        if (row != currentRow) {
            if (currentRow != 0)
                finishRow(currentRow);
            currentRow = row;
        }
        if (k.isNull())
            continue;
        if (!runs.empty() && std::get<1>(runs.back()) == column - 1 && std::get<2>(runs.back()) == k)
            std::get<1>(runs.back()) = column;
        else
            runs.emplace_back(column, column, k);
    }
    // No later row triggers this for the last one.
    if (currentRow != 0)
        finishRow(currentRow);
    for (auto &[run, block] : open)
        done.emplace_back(block, std::get<2>(run));
    return done;
}
