/*
 * Sets up a temporary installation holding one year and opens that year's database for a test,
 * then puts the program-wide state back when it goes out of scope. The year must be added before
 * the connection opens its file.
 */
#pragma once

#include "core/common/Clock.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/TfrmDM.h"
#include "core/frame/ProgramValues.h"
#include "support/TestInstallation.h"

#include <memory>

// A fresh installation with one year (2015 unless told) open on ADOConYear and the program-wide values reset.
struct FixtureYear
{
    explicit FixtureYear(const QString &year = QStringLiteral("2015")) : yearText(year)
    {
        ResetProgramValues();
        installation.addYear(year);
        dm = std::make_unique<TfrmDM>();
        dm->ADOConYear.open(ProgramFolder::yearDatabase(year));
        gsCurYear = year;
    }
    ~FixtureYear()
    {
        // The data module goes first, while its database file and the program root still exist;
        // installation is destroyed after this body.
        dm.reset();
        Clock::setSource({});
        ResetProgramValues();
    }
    FixtureYear(const FixtureYear &) = delete;
    FixtureYear &operator=(const FixtureYear &) = delete;

    const DbConnection &year() const { return dm->ADOConYear; }
    QString yearDatabase() const { return ProgramFolder::yearDatabase(yearText); }
    void sql(const QString &statement) const { Query::exec(year(), statement); }

    QString yearText;
    TestInstallation installation;
    std::unique_ptr<TfrmDM> dm;
};
