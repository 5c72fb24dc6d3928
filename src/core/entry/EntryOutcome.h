#pragma once

#include <QString>

// How loading or storing all tables of the entry window ended: the message says what the user is told.
struct EntryOutcome
{
    bool ok = true;
    QString message;

    static EntryOutcome success() { return {}; }
    static EntryOutcome failure(QString message) { return {false, std::move(message)}; }
};
