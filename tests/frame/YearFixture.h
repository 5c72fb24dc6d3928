#pragma once

#include "support/FixtureYear.h"
#include "ui/common/UiSeams.h"

// The fixture year of the window tests: every box and dialog is answered by the test.
struct YearFixture : FixtureYear
{
    explicit YearFixture(const QString &year = QStringLiteral("2015")) : FixtureYear(year)
    {
        UiSeams::instance().reset();
        UiSeams::instance().setAnswering(true);
    }

    QStringList shown() const { return UiSeams::instance().shownTexts(); }
};
