#include "support/LaterColumns.h"
#include "support/SmallDisk.h"
#include "frame/YearFixture.h"
#include "ui/frame/TfrmTransYearData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include <memory>

namespace {
const QString kQuestion = QStringLiteral("本功能将上年的年末数结转成本年的年初数，是否要数据结转？ ");
const QString kDone = QStringLiteral("结转数据成功！");
const QString kFailed = QStringLiteral("结转数据失败！");

// Last year's closing figures: 表一 closing columns (E15 left empty), 表二's 五、本年拨入经费结转, tbl7 with
// lines without a balance, tbl8 with a line whose only balance is on the right half.
const char *kLastYearSql = R"(
update tbl1 set E0=1, E3=103, E4=104, E5=105, E7=107, E9=109, E13=113, E14=114, E15=NULL,
  A1=201, A3=203, A5=205, A7=207, A9=209.1234;
update tbl2 set E0=7, A4=44, A5=1234.5;
insert into tbl7 values (2, '合计', '', '', 10, 350);
insert into tbl7 values (3, 'P-3', '专家项目', '青禾分部', 5, 300);
insert into tbl7 values (4, 'P-4', '已结清', '青禾分部', 5, 0);
insert into tbl7 values (6, 'P-6', '空余额', '青禾分部', 5, NULL);
insert into tbl7 values (7, 'P-7', '续拨', '', 0, 50);
insert into tbl8 values (3, '甲', '借款', 1, 100, '乙', '往来', 2, 0);
insert into tbl8 values (4, '丙', '已清', 1, 0, '丁', '已清', 2, 0);
insert into tbl8 values (5, '', '', 0, 0, '戊', '暂付', 3, 77);
)";

// This year before the carry-forward: closing figures and lines the user had already entered.
const char *kCurrentYearSql = R"(
update tbl1 set E0=9, E3=333, A9=999;
update tbl2 set E0=9, E1=11, A5=55;
insert into tbl7 values (3, '本年', '已录入', '', 1, 2);
insert into tbl8 values (3, '本年', '已录入', 1, 2, '', '', 0, 0);
)";

// The current year open as in YearFixture, last year's database beside it (none when `last` is empty), and the
// dialog as the command opens it.
struct CarryFixture : YearFixture
{
    explicit CarryFixture(const QString &last = QStringLiteral("2010"), const QString &current = QStringLiteral("2011"))
        : YearFixture(current), lastYear(last)
    {
        if (!last.isEmpty())
            installation.addYear(last);
        dialog = std::make_unique<TfrmTransYearData>();
    }

    void lastYearSql(const QString &sql) const { TestInstallation::runSql(ProgramFolder::yearDatabase(lastYear), sql); }
    void currentYearSql(const QString &sql) const { TestInstallation::runSql(yearDatabase(), sql); }

    // Presses 转换 with the question answered as told; returns the boxes shown.
    QStringList transfer(QMessageBox::StandardButton answer = QMessageBox::Yes) const
    {
        UiSeams::instance().clearShown();
        UiSeams::instance().queueBoxAnswer(answer);
        dialog->findChild<QPushButton *>(QStringLiteral("agbTrans"))->click();
        return UiSeams::instance().shownTexts();
    }

    // Rows of a table of this year, every column as text, in the order given.
    QStringList rows(const QString &select) const
    {
        Query q(dm->ADOConYear, select);
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.raw().record().count(); ++c)
                cells << (q.value(c).isNull() ? QStringLiteral("NULL") : q.value(c).toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList everything() const
    {
        return rows("select * from tbl1") + rows("select * from tbl2")
             + rows("select * from tbl7 order by nLineID") + rows("select * from tbl8 order by nLineID");
    }

    QString lastYear;
    std::unique_ptr<TfrmTransYearData> dialog;
};
} // namespace

class TestCarryForward : public QObject
{
    Q_OBJECT
private slots:
    void showsBothYears()
    {
        CarryFixture f(QStringLiteral("2014"), QStringLiteral("2015"));
        QCOMPARE(f.dialog->findChild<QLineEdit *>("lbeLastYear")->text(), QStringLiteral("2014"));
        QCOMPARE(f.dialog->findChild<QLineEdit *>("lbeCurYear")->text(), QStringLiteral("2015"));
    }

    // From the through-2010 layout into 2011: the same tables and columns.
    void carriesClosingBalances()
    {
        CarryFixture f;
        f.lastYearSql(kLastYearSql);
        f.currentYearSql(kCurrentYearSql);

        QCOMPARE(f.transfer(), (QStringList{kQuestion, kDone}));
        QVERIFY(!f.dm->ADOConLyear.isOpen());

        // Opening columns take last year's closing ones (an empty one as 0); this year's closing columns stay.
        QCOMPARE(f.rows("select E0,E1,E2,E6,E8,E10,E11,E12,A0,A2,A4,A6,A8, E3,A9 from tbl1"),
                 QStringList{"103|104|105|107|109|113|114|0|201|203|205|207|209.1234|333|999"});
        QCOMPARE(f.rows("select E0,E1,A5 from tbl2"), QStringList{"1234.5|11|55"});
        // Lines with a balance keep their numbers, the total line among them; the user's lines are gone.
        QCOMPARE(f.rows("select * from tbl7 order by nLineID"),
                 (QStringList{"2|合计|||350|0", "3|P-3|专家项目|青禾分部|300|0", "7|P-7|续拨||50|0"}));
        QCOMPARE(f.rows("select * from tbl8 order by nLineID"),
                 (QStringList{"3|甲|借款|100|0|乙|往来|0|0", "5|||0|0|戊|暂付|77|0"}));

        // A second run leaves the same data.
        const QStringList once = f.everything();
        QCOMPARE(f.transfer(), (QStringList{kQuestion, kDone}));
        QCOMPARE(f.everything(), once);
    }

    // Both years without the columns the 2011-onward entry window adds (that window never opened on them): the
    // balances are carried as on years that have them.
    void yearsWithoutTheEntryWindowsColumns()
    {
        CarryFixture f(QStringLiteral("2014"), QStringLiteral("2015"));
        for (const QString &year : {f.lastYear, f.yearText})
            dropLaterColumns(ProgramFolder::yearDatabase(year), ColumnOrigin::Reading2011);
        f.lastYearSql(kLastYearSql);
        f.currentYearSql(kCurrentYearSql);
        QCOMPARE(f.transfer(), (QStringList{kQuestion, kDone}));
        QCOMPARE(f.rows("select E0,E1,A0,E3,A9 from tbl1"), QStringList{"103|104|201|333|999"});
        QCOMPARE(f.rows("select nLineID from tbl7 order by nLineID"), (QStringList{"2", "3", "7"}));
        QCOMPARE(f.rows("select nLineID from tbl8 order by nLineID"), (QStringList{"3", "5"}));
    }

    // Last year's 表一 as a year imported from elsewhere may hold it, its amount columns declared INTEGER: a balance
    // an amount holds is carried as it stands; one beyond is refused, named, and nothing changes.
    void integerAmountColumns_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QString>("told"); // empty: carried
        QTest::newRow("twelve digits") << "123456789012" << "";
        QTest::newRow("10^15") << "1000000000000000"
                               << "上年“资产负债简表”中存储的金额“1000000000000000”超出金额能容纳的范围，不能结转。"
                                  "请打开上年的报表录入，按提示改正并保存后再结转。";
        QTest::newRow("-2^63") << "-9223372036854775808"
                               << "上年“资产负债简表”中存储的金额“-9223372036854775808”超出金额能容纳的范围，不能结转。"
                                  "请打开上年的报表录入，按提示改正并保存后再结转。";
    }
    void integerAmountColumns()
    {
        QFETCH(QString, closing);
        QFETCH(QString, told);
        CarryFixture f;
        f.currentYearSql(kCurrentYearSql);
        QStringList columns;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("columns"));
            db.setDatabaseName(ProgramFolder::yearDatabase(f.lastYear));
            QVERIFY(db.open());
            QSqlQuery info(QStringLiteral("pragma table_info(tbl1)"), db);
            while (info.next())
                columns << info.value(1).toString() + QStringLiteral(" INTEGER");
        }
        QSqlDatabase::removeDatabase(QStringLiteral("columns"));
        f.lastYearSql(QStringLiteral("drop table tbl1;\ncreate table tbl1 (%1);\n"
                                     "insert into tbl1 (nLineID, E3, E4) values (1, %2, 7);")
                          .arg(columns.join(QLatin1Char(',')), closing));
        const QStringList before = f.everything();
        if (told.isEmpty()) {
            QCOMPARE(f.transfer(), (QStringList{kQuestion, kDone}));
            QCOMPARE(f.rows("select E0,E1 from tbl1"), QStringList{closing + "|7"});
        } else {
            QCOMPARE(f.transfer(), (QStringList{kQuestion, kFailed + u'\n' + told}));
            QCOMPARE(f.everything(), before);
        }
    }

    void emptyListsStillClearThisYearsLines()
    {
        CarryFixture f;
        f.currentYearSql(kCurrentYearSql);
        f.lastYearSql("insert into tbl7 values (3, 'P-3', '', '', 5, 0)");
        QCOMPARE(f.transfer(), (QStringList{kQuestion, kDone}));
        QCOMPARE(f.rows("select count(*) from tbl7"), QStringList{"0"});
        QCOMPARE(f.rows("select count(*) from tbl8"), QStringList{"0"});
    }

    // A year without the records of 表一 and 表二 (imported from elsewhere) gets them, with the carried amounts and
    // every other amount 0; a failure later in the carry-forward takes them back out.
    void currentYearWithoutFormRecords()
    {
        CarryFixture f;
        f.lastYearSql(kLastYearSql);
        f.currentYearSql("delete from tbl1;\ndelete from tbl2;");
        QCOMPARE(f.transfer(), (QStringList{kQuestion, kDone}));
        QCOMPARE(f.rows("select nLineID,E0,E1,E2,E6,E8,E10,E11,E12,A0,A2,A4,A6,A8, E3,A9 from tbl1"),
                 QStringList{"1|103|104|105|107|109|113|114|0|201|203|205|207|209.1234|0|0"});
        QCOMPARE(f.rows("select nLineID,E0,E1,E17,A5 from tbl2"), QStringList{"1|1234.5|0|0|0"});
        QCOMPARE(f.rows("select count(*) from tbl7"), QStringList{"3"});

        f.currentYearSql("delete from tbl1;\ndelete from tbl2;\n"
                         "create trigger refuse after insert on tbl8 begin select raise(abort, 'refused'); end");
        QCOMPARE(f.transfer(), (QStringList{kQuestion, kFailed}));
        QCOMPARE(f.rows("select count(*) from tbl1"), QStringList{"0"});
        QCOMPARE(f.rows("select count(*) from tbl2"), QStringList{"0"});
    }

    void missingLastYear()
    {
        CarryFixture f(QString(), QStringLiteral("2011"));
        f.currentYearSql(kCurrentYearSql);
        const QStringList before = f.everything();
        QCOMPARE(f.transfer(), QStringList{"上年数据不存在，不能进行结转"});
        QVERIFY(!f.dm->ADOConLyear.isOpen());
        QCOMPARE(f.everything(), before);
    }

    void answeredNo()
    {
        CarryFixture f;
        f.lastYearSql(kLastYearSql);
        f.currentYearSql(kCurrentYearSql);
        const QStringList before = f.everything();
        QCOMPARE(f.transfer(QMessageBox::No), QStringList{kQuestion});
        QCOMPARE(f.everything(), before);
        QVERIFY(f.dm->ADOConLyear.isOpen());
    }

    // This year's database on a full disk, or in a folder turned read-only while the database is open (nothing
    // can be made beside the file): the box names it and says why; the tables are as they were.
    void thisYearCannotBeWritten_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("failure"); // %1: this year's database
        QTest::newRow("full disk") << true << "无法写入数据库“%1”：磁盘已满";
        QTest::newRow("folder turned read-only") << false << "无法读写数据库“%1”：没有写入权限（磁盘是只读的）";
    }
    void thisYearCannotBeWritten()
    {
        QFETCH(bool, full);
        QFETCH(QString, failure);
        CarryFixture f;
        f.lastYearSql(kLastYearSql);
        f.currentYearSql(kCurrentYearSql);
        f.dm->ADOConYear.close();
        SmallDisk disk(ProgramFolder::yearFolder("2011"), 512);
        if (!disk.mounted())
            QSKIP("mounting a small file system needs the right to mount");
        f.dm->ADOConYear.open(f.yearDatabase());
        const QStringList before = f.everything();
        if (full)
            disk.fill();
        else
            QVERIFY(disk.makeReadOnlyUnderOpenFiles());
        QCOMPARE(f.transfer(), (QStringList{kQuestion, kFailed + u'\n' + failure.arg(f.yearDatabase())}));
        QCOMPARE(f.everything(), before);
    }

    // tbl1, tbl2 and tbl7 are written before tbl8 fails: all of it is rolled back.
    void failureMidwayRollsBack_data()
    {
        QTest::addColumn<QString>("lastYearChange");
        QTest::addColumn<QString>("currentYearChange");
        QTest::newRow("last year's tbl8 unreadable") << "drop table tbl8" << "";
        QTest::newRow("this year's tbl8 refuses a line")
            << "" << "create trigger refuse after insert on tbl8 begin select raise(abort, 'refused'); end";
    }

    void failureMidwayRollsBack()
    {
        QFETCH(QString, lastYearChange);
        QFETCH(QString, currentYearChange);
        CarryFixture f;
        f.lastYearSql(kLastYearSql);
        f.currentYearSql(kCurrentYearSql);
        if (!lastYearChange.isEmpty())
            f.lastYearSql(lastYearChange);
        if (!currentYearChange.isEmpty())
            f.currentYearSql(currentYearChange);
        const QStringList before = f.everything();

        QCOMPARE(f.transfer(), (QStringList{kQuestion, kFailed}));
        QCOMPARE(f.everything(), before);
        QVERIFY(f.dm->ADOConLyear.isOpen());
        // The year connection is usable afterwards, with no transaction left open.
        Query::exec(f.dm->ADOConYear, "update tbl2 set E1=12");
        QCOMPARE(f.rows("select E1 from tbl2"), QStringList{"12"});
    }
};

QTEST_MAIN(TestCarryForward)
#include "tst_carry_forward.moc"
