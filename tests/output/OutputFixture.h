#pragma once

#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "core/data/YearBreakpoints.h"
#include "core/output/OutputValues.h"
#include "support/FakeSpreadsheet.h"
#include "support/TestInstallation.h"

#include <QUuid>
#include <memory>

// An installation with one year database open and, unless the test brings its own spreadsheet, the fake one
// installed: what every output run needs.
struct OutputFixture
{
    enum class Sheets { Fake, Installed };

    explicit OutputFixture(const QString &year = QStringLiteral("2015"), Sheets sheets = Sheets::Fake)
        : yearText(year), database(QUuid::createUuid().toString())
    {
        installation.addYear(year);
        database.open(ProgramFolder::yearDatabase(year));
        if (sheets == Sheets::Fake)
            journal = FakeSpreadsheet::install();
        values = {year, QStringLiteral("测试单位"), {}, {}, {}, QStringLiteral("元")};
    }
    ~OutputFixture()
    {
        if (journal)
            FakeSpreadsheet::uninstall();
    }

    const ReportVariantTraits &traits() const
    {
        return YearBreakpoints::traits(QStringLiteral("新版本数据"), yearText.toInt());
    }
    void sql(const QString &statement) const { Query::exec(database, statement); }
    QStringList calls() const { return journal->calls; }
    // The journal's lines that start with one of the words.
    QStringList callsOf(const QStringList &words) const
    {
        QStringList picked;
        for (const QString &call : journal->calls)
            if (words.contains(call.section(QLatin1Char(' '), 0, 0)))
                picked << call;
        return picked;
    }

    QString yearText;
    TestInstallation installation;
    DbConnection database;
    std::shared_ptr<FakeSpreadsheet::Journal> journal;
    OutputValues values;
};
