#pragma once

#include "core/common/Clock.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/TfrmDM.h"
#include "core/frame/ProgramValues.h"
#include "support/TestInstallation.h"
#include "ui/common/UiSeams.h"

#include <memory>

// A fresh installation with one year (2015 unless told) open on ADOConYear, the program-wide values reset and every box and
// dialog answered by the test.
struct YearFixture
{
    explicit YearFixture(const QString &year = QStringLiteral("2015")) : yearText(year)
    {
        ResetProgramValues();
        installation.addYear(year);
        dm = std::make_unique<TfrmDM>();
        dm->ADOConYear.open(ProgramFolder::yearDatabase(year));
        gsCurYear = year;
        UiSeams::instance().reset();
        UiSeams::instance().setAnswering(true);
    }
    ~YearFixture()
    {
        dm.reset();
        Clock::setSource({});
        ResetProgramValues();
    }

    const DbConnection &year() const { return dm->ADOConYear; }
    QString yearDatabase() const { return ProgramFolder::yearDatabase(yearText); }
    void sql(const QString &statement) const { Query::exec(year(), statement); }
    QStringList shown() const { return UiSeams::instance().shownTexts(); }

    QString yearText;
    TestInstallation installation;
    std::unique_ptr<TfrmDM> dm;
};
