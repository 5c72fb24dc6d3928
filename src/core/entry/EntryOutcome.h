#pragma once

#include <QString>

// How loading or storing all tables of the entry window ended: the message says what the user is told, the
// details (may be empty) what a closer look shows, such as the cell a save failed on. A load that went well may
// still have something to tell: the stored values it could not show as they stand.
struct EntryOutcome
{
    bool ok = true;
    QString message;
    QString details;

    static EntryOutcome success(QString notice = {}, QString details = {})
    {
        return {true, std::move(notice), std::move(details)};
    }
    static EntryOutcome failure(QString message, QString details = {})
    {
        return {false, std::move(message), std::move(details)};
    }
};
