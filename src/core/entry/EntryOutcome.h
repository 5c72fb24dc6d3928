#pragma once

#include <QString>

#include <optional>

// How loading or storing all tables of the entry window ended: the message says what the user is told, the
// details (may be empty) what a closer look shows. A save that failed on one cell names it in the message and
// holds it, so that the window can show it. A load that went well may still have something to tell: the stored
// values it could not show as they stand.
struct EntryOutcome
{
    // A cell of the document: its table's tab and its place in the table's grid.
    struct Cell
    {
        int tab;
        int column;
        int row;
    };

    bool ok = true;
    QString message;
    QString details;
    std::optional<Cell> cell;

    static EntryOutcome success(QString notice = {}, QString details = {})
    {
        return {true, std::move(notice), std::move(details), std::nullopt};
    }
    static EntryOutcome failure(QString message, QString details = {}, std::optional<Cell> cell = {})
    {
        return {false, std::move(message), std::move(details), cell};
    }
};
