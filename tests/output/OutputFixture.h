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

// An installation with one year database open and the fake spreadsheet installed: what every output run
// needs without an office.
struct OutputFixture
{
    explicit OutputFixture(const QString &year = QStringLiteral("2015"))
        : yearText(year), database(QUuid::createUuid().toString())
    {
        installation.addYear(year);
        database.open(ProgramFolder::yearDatabase(year));
        journal = FakeSpreadsheet::install();
        values = {year, QStringLiteral("测试单位"), {}, {}, {}};
    }
    ~OutputFixture() { FakeSpreadsheet::uninstall(); }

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
