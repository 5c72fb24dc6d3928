#pragma once

#include <QDate>
#include <QDateTime>
#include <functional>

// "Now" for the whole program; tests replace it.
class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    // An empty function restores the system clock.
    static void setSource(std::function<QDateTime()> source);
};
