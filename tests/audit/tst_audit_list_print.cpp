#include "core/audit/AuditListNumbers.h"
#include "core/audit/AuditListWorkbook.h"
#include "core/common/QzError.h"
#include "core/data/DataSet.h"
#include "core/data/DbConnection.h"
#include "core/data/ProgramFolder.h"
#include "core/data/Query.h"
#include "support/FakeSpreadsheet.h"
#include "support/QueryRows.h"
#include "support/TestFiles.h"
#include "support/TestInstallation.h"
#include "support/VectorGrid.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDate kToday(2026, 3, 9);

// The audit window's list: the caption row, then one row per text triple.
VectorGrid listOf(const QList<QStringList> &rows)
{
    VectorGrid list(3, int(rows.size()) + 1);
    const QStringList captions{"序号", "审核关系", "出错位置"};
    for (int c = 0; c < 3; ++c)
        list.setCellText(c, 0, captions[c]);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            list.setCellText(c, r + 1, rows[r].value(c));
    return list;
}

// The print against the fake spreadsheet, with a home folder of its own.
struct PrintFixture
{
    PrintFixture() { journal = FakeSpreadsheet::install(); }
    ~PrintFixture() { FakeSpreadsheet::uninstall(); }
    // Prints; the text of the error it ended with, empty when it ran to its end.
    QString print(const GridRows &list, const QString &unit = QStringLiteral("测试单位"),
                  const OfficeProgress::Step &step = {}) const
    {
        try {
            AuditListWorkbook::print(list, unit, home.path(), kToday, step);
        } catch (const QzError &e) {
            return e.text();
        }
        return {};
    }
    QString file(const QString &unit = QStringLiteral("测试单位")) const
    {
        return QDir(home.path()).filePath(unit + "审核情况表2026-03-09.xls");
    }

    TestInstallation installation;
    QTemporaryDir home;
    std::shared_ptr<FakeSpreadsheet::Journal> journal;
};

} // namespace

class TestAuditListPrint : public QObject
{
    Q_OBJECT

private slots:
    // Three rows land in rows 5 to 7, below the list row three rows inserted at once; the last inserted row and
    // the spare row go, so what followed the spare row closes up under row 7. Empty cells are written empty,
    // which clears them.
    void fillsTheTemplate()
    {
        PrintFixture p;
        const VectorGrid list = listOf({{"1", "甲", " 3 4"}, {"2", "=乙", ""}, {"3", "", ""}});
        QCOMPARE(p.print(list), QString());
        const QStringList expected{
            "open " + ProgramFolder::dataFile("Check2011.xlt"),
            "activate 1",
            "text 3 1 单位：测试单位",
            "insertRows 6 3",
            "text 5 1 1", "text 5 2 甲", "text 5 3  3 4",
            "text 6 1 2", "text 6 2 =乙", "text 6 3 ",
            "text 7 1 3", "text 7 2 ", "text 7 3 ",
            "deleteRows 8 2",
        };
        QCOMPARE(p.journal->calls.mid(0, expected.size()), expected);
        // On the sheet: the template's list row holds row 1, rows 2 and 3 stand in inserted rows, and the
        // template's row 7, which followed the spare row, now sits right under the list.
        const FakeSheetModel &sheet = p.journal->sheets;
        QCOMPARE(sheet.cell(1, 3, 1).toString(), QStringLiteral("单位：测试单位"));
        const QList<int> templateRows{4, 5, 0, 0, 7, 8};
        for (int i = 0; i < templateRows.size(); ++i)
            QCOMPARE(sheet.templateRow(1, 4 + i), templateRows[i]);
        QCOMPARE(sheet.cell(1, 5, 3).toString(), QStringLiteral(" 3 4"));
        QCOMPARE(sheet.cell(1, 6, 2).toString(), QStringLiteral("=乙"));
        QVERIFY(!sheet.cell(1, 7, 2).isValid());
        QCOMPARE(sheet.cell(1, 7, 1).toString(), QStringLiteral("3"));
        const QStringList rest = p.journal->calls.mid(expected.size());
        QCOMPARE(rest.size(), 5);
        QVERIFY(rest[0].startsWith("saveAs "));
        QCOMPARE(rest.mid(1), (QStringList{"preview 1", "markSaved", "close", "quit"}));
        QCOMPARE(readFile(p.file()), FakeSpreadsheet::savedContent());
        QCOMPARE(QDir(p.home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(p.file()).fileName()});
    }

    // The name is cleaned and fitted to the file system on the unit's part; "/" gives a file in the home folder.
    void fileName()
    {
        PrintFixture p;
        QCOMPARE(p.print(listOf({{"1", "甲", ""}}), "总部/分部"), QString());
        QVERIFY(QFileInfo::exists(p.file("总部_分部")));
        const QString longName = AuditListWorkbook::fileName(p.home.path(), QString(200, QChar(0x5355)), kToday);
        QVERIFY(QFileInfo(longName).fileName().toUtf8().size() <= 255);
        QVERIFY(longName.endsWith("审核情况表2026-03-09.xls"));
        QCOMPARE(QFileInfo(longName).absolutePath(), QDir(p.home.path()).absolutePath());
    }

    // No office, a template the office cannot open, a save refused, a preview failing: the user is told what
    // failed, once the office is quit, and an older list of the name stays as it was.
    void failuresSayWhat_data()
    {
        QTest::addColumn<bool>("refuseStart");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("said"); // how the text begins
        QTest::newRow("no office") << true << QString() << "无法启动电子表格程序：测试中拒绝启动。";
        QTest::newRow("template missing") << false << "open" << "电子表格操作失败：open ";
        QTest::newRow("save refused") << false << "saveAs" << "电子表格操作失败：saveAs ";
        QTest::newRow("preview failing") << false << "preview" << "电子表格操作失败：preview 1";
    }
    void failuresSayWhat()
    {
        QFETCH(bool, refuseStart);
        QFETCH(QString, failing);
        QFETCH(QString, said);
        PrintFixture p;
        writeFile(p.file(), "older list");
        const VectorGrid list = listOf({{"1", "甲", ""}, {"2", "乙", ""}});
        if (!failing.isEmpty()) {
            QCOMPARE(p.print(list), QString());
            int at = 0;
            for (int i = 0; i < p.journal->calls.size(); ++i)
                if (p.journal->calls[i].startsWith(failing))
                    at = i + 1;
            QVERIFY(at > 0);
            writeFile(p.file(), "older list");
            p.journal->calls.clear();
            p.journal->failAt = at;
        }
        p.journal->refuseStart = refuseStart;
        const QString text = p.print(list);
        QVERIFY2(text.startsWith(said), qPrintable(text));
        if (!refuseStart)
            QCOMPARE(p.journal->calls.last(), QStringLiteral("quit"));
        if (failing != QLatin1String("preview"))
            QCOMPARE(readFile(p.file()), QByteArray("older list"));
        QCOMPARE(QDir(p.home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(p.file()).fileName()});
    }

    // The bar moves with each part of the print as it is done, and is full once the file is saved, before the
    // preview shows.
    void progressMovesWithEachPart()
    {
        PrintFixture p;
        QStringList told;
        QCOMPARE(p.print(listOf({{"1", "甲", ""}}), "测试单位", [&](int position, int maximum) {
            QCOMPARE(maximum, AuditListWorkbook::progressMaximum());
            told << QString::number(position) + " " + p.journal->calls.value(p.journal->calls.size() - 1).section(' ', 0, 0);
        }), QString());
        QCOMPARE(told.mid(1), (QStringList{"50 ", "60 open", "70 deleteRows", "90 saveAs"}));
        const int whileStarting = told.first().section(' ', 0, 0).toInt();
        QVERIFY(whileStarting > 0 && whileStarting < 50);
    }

    // The through-2010 print numbers tblAuditing by the list's texts: IID is added where it is missing, two rules
    // of one text both get the later number, a finding of the comparison matches nothing; the dataset holds the
    // failed rules with their numbers.
    void numbers()
    {
        TestInstallation installation;
        installation.addYear("2010");
        DbConnection year(QStringLiteral("numbers"));
        year.open(ProgramFolder::yearDatabase("2010"));
        Query::exec(year, "create table t as select nLineID, sRelation, sPosition, bError from tblAuditing");
        Query::exec(year, "drop table tblAuditing");
        Query::exec(year, "alter table t rename to tblAuditing");
        Query::exec(year, "update tblAuditing set bError = 1, sPosition = ' 3' where nLineID in (101, 102, 903)");
        Query::exec(year, "update tblAuditing set sRelation = '同一条' where nLineID in (101, 102)");
        const VectorGrid list = listOf({{"1", "同一条", ""}, {"2", "同一条", " 3"}, {"", "【表3】x", ""},
                                        {"3", "【表1】现金:上年期末数不等于本年期初数", ""}});
        DataSet result;
        AuditListNumbers::number(year, list, result);
        QCOMPARE(result.fieldNames(), (QStringList{"IID", "sRelation", "sPosition"}));
        QStringList rows;
        for (const QVariantList &row : result.rows())
            rows << row[0].toString() + "|" + row[1].toString() + "|" + row[2].toString();
        const QString text903 = Query::scalar(year, "select sRelation from tblAuditing where nLineID = 903").toString();
        QCOMPARE(rows, (QStringList{"2|同一条| 3", "2|同一条| 3", "0|" + text903 + "| 3"}));
        QCOMPARE(Query::scalar(year, "select count(*) from tblAuditing where IID <> 0").toInt(), 2);
    }
};

QTEST_GUILESS_MAIN(TestAuditListPrint)
#include "tst_audit_list_print.moc"
