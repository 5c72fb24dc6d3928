#pragma once

#include "core/common/Clock.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/TfrmDM.h"
#include "core/frame/ProgramValues.h"
#include "support/TestInstallation.h"
#include "ui/common/UiSeams.h"

#include <memory>

// A fresh installation with year 2015 open on ADOConYear, the program-wide values reset and every box and
// dialog answered by the test.
struct YearFixture
{
    YearFixture()
    {
        ResetProgramValues();
        installation.addYear(QStringLiteral("2015"));
        dm = std::make_unique<TfrmDM>();
        dm->ADOConYear.open(ProgramFolder::yearDatabase(QStringLiteral("2015")));
        gsCurYear = QStringLiteral("2015");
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
    QString yearDatabase() const { return ProgramFolder::yearDatabase(QStringLiteral("2015")); }
    void sql(const QString &statement) const { Query::exec(year(), statement); }
    QStringList shown() const { return UiSeams::instance().shownTexts(); }

    TestInstallation installation;
    std::unique_ptr<TfrmDM> dm;
};
