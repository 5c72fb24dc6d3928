/*
 * Checks how the unit dialog moves between editing and read-only, and what it leaves in
 * tblUnitInfo and in the gs globals. Opening reads the stored unit: without one the fields are
 * empty and editable, with one they are filled and locked until the edit button is pressed. Saving
 * first checks the fields, then inserts or updates the row, and only after success sets the
 * globals and locks the fields. The helpers fill the fields in one fixed order and read the table
 * back as joined text, so a whole row is compared at once.
 */
#include "YearFixture.h"

#include "core/common/AppTexts.h"
#include "core/frame/MainStatusTexts.h"
#include "ui/frame/TfrmUnitInfo.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Object names in the order code, name, head, finance, lister. The value lists given to fill()
// rely on this order, and findChild needs the exact spelling, upper and lower case included.
const QStringList fieldNames{"lbeUnitCode", "lbeUnitName", "lbeunitM", "lbeAccountM", "lbeTableMaker"};

QLineEdit *field(QWidget &dialog, const QString &name)
{
    // In a debug build a wrong name stops at the assertion instead of passing a null pointer on to
    // the caller.
    auto *edit = dialog.findChild<QLineEdit *>(name);
    Q_ASSERT(edit);
    return edit;
}

// Expects one value for each name in fieldNames; a shorter list would be read past its end.
void fill(QWidget &dialog, const QStringList &values)
{
    for (int i = 0; i < fieldNames.size(); ++i)
        field(dialog, fieldNames[i])->setText(values[i]);
}

void click(QWidget &dialog, const QString &button)
{
    // click() runs the connected slots before it returns, but does nothing on a disabled button. A
    // test has to be in the right state first.
    dialog.findChild<QPushButton *>(button)->click();
}

// Takes the save button as the measure and compares the five fields, the date and its label with
// it. A dialog that is half locked ends the program through qFatal, so a plain true or false
// stands for the whole state.
bool editing(QWidget &dialog)
{
    bool enabled = dialog.findChild<QPushButton *>("agbSave")->isEnabled();
    for (const QString &name : fieldNames)
        if (field(dialog, name)->isEnabled() != enabled)
            qFatal("fields and 保存 disagree");
    if (dialog.findChild<QDateEdit *>("dtpInput")->isEnabled() != enabled
        || dialog.findChild<QLabel *>("Label1")->isEnabled() != enabled)
        qFatal("the date and its label disagree");
    return enabled;
}

// Every unit row as "ID|code|name|date|head|finance|lister".
QStringList unitRows(const DbConnection &year)
{
    // Row order is by rowid, so the result does not depend on the codes or names.
    Query q(year, "select ID, sUnitID, sUnitName, dateReportDate, sUnitMaster, sFinanceMaster, sLister "
                  "from tblUnitInfo order by rowid");
    QStringList rows;
    while (q.next()) {
        QStringList cols;
        // NULL and an empty text both become an empty part, as between the two bars in "2|001
        // ||2016-01-20".
        for (int i = 0; i < 7; ++i)
            cols << q.value(i).toString();
        rows << cols.join('|');
    }
    return rows;
}
} // namespace

class TestUnitInfo : public QObject
{
    Q_OBJECT
private slots:
    void newYearOpensEmptyWithToday()
    {
        YearFixture f;
        // Set before the dialog is built, because the date field takes today's date from the clock
        // on opening; the time of day is dropped.
        Clock::setSource([] { return QDateTime(QDate(2016, 3, 5), QTime(17, 45)); });
        TfrmUnitInfo dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("单位信息"));
        for (const QString &name : fieldNames)
            QVERIFY(field(dialog, name)->text().isEmpty());
        QCOMPARE(dialog.findChild<QDateEdit *>("dtpInput")->date(), QDate(2016, 3, 5));
        QVERIFY(editing(dialog));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("values"); // code, name, head, finance, lister
        QTest::addColumn<QString>("message");
        const QString heads = "单位负责人或财务负责人后制表人没有填写";
        const QString code = "单位编号或本币名称不允许为空";
        // Two blanks count as not filled in, just like the empty text in the next rows.
        QTest::newRow("head of unit blanks") << QStringList{"001", "单位", "  ", "李四", "王五"} << heads;
        QTest::newRow("finance empty") << QStringList{"001", "单位", "张三", "", "王五"} << heads;
        QTest::newRow("lister empty") << QStringList{"001", "单位", "张三", "李四", ""} << heads;
        // The heads are checked before the code.
        QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << heads;
        QTest::newRow("code blanks") << QStringList{"   ", "单位", "张三", "李四", "王五"} << code;
    }

    void refusals()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        YearFixture f;
        TfrmUnitInfo dialog;
        fill(dialog, values);
        click(dialog, "agbSave");
        // Exactly one message: with everything empty the check of the heads ends the save, and the
        // code is not complained about as well.
        QCOMPARE(f.shown(), QStringList{message});
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, QStringLiteral("提示"));
        QVERIFY(unitRows(f.year()).isEmpty());
        // A refused save leaves the globals untouched, and the dialog stays open for correction.
        QVERIFY(gsUnitID.isEmpty() && gsUnitMaster.isEmpty());
        QVERIFY(editing(dialog));
    }

    void insertThenEditUpdatesTheSameRow()
    {
        YearFixture f;
        TfrmUnitInfo dialog;
        QSignalSpy updated(&dialog, &TfrmUnitInfo::unitUpdated);
        // The name may be empty; the fields are stored as typed, blanks included.
        fill(dialog, {"001 ", "", "张三", "李四", "王五"});
        dialog.findChild<QDateEdit *>("dtpInput")->setDate(QDate(2016, 1, 20));
        click(dialog, "agbSave");
        QCOMPARE(f.shown(), QStringList{"增加单位信息成功"});
        QCOMPARE(unitRows(f.year()), QStringList{"2|001 ||2016-01-20|张三|李四|王五"});
        QCOMPARE(gsUnitID, QStringLiteral("001 "));
        QCOMPARE(gsLister, QStringLiteral("王五"));
        QVERIFY(!editing(dialog));
        // Adding a unit does not emit unitUpdated; the update further down does.
        QCOMPARE(updated.count(), 0);

        click(dialog, "agbEdit");
        QVERIFY(editing(dialog));
        field(dialog, "lbeUnitName")->setText("青禾/分部");
        click(dialog, "agbSave");
        QCOMPARE(f.shown().last(), QStringLiteral("更新单位信息成功"));
        // The ID is still 2 and there is still one row: after the edit button, saving changes the
        // row it added.
        QCOMPARE(unitRows(f.year()), QStringList{"2|001 |青禾/分部|2016-01-20|张三|李四|王五"});
        QCOMPARE(updated.count(), 1);
        QCOMPARE(MainStatusTexts::unit(), QStringLiteral("单位编码：001   单位名称：青禾/分部"));
        QVERIFY(!editing(dialog));

        // The next opening shows the stored unit read-only.
        TfrmUnitInfo again;
        QCOMPARE(field(again, "lbeUnitName")->text(), QStringLiteral("青禾/分部"));
        QCOMPARE(again.findChild<QDateEdit *>("dtpInput")->date(), QDate(2016, 1, 20));
        QVERIFY(!editing(again));
    }

    void rowWithoutCodeIsUpdatedInPlace()
    {
        YearFixture f;
        // A row whose code is empty. The dialog does not show it, yet saving has to find it.
        f.sql("insert into tblUnitInfo (ID, sUnitID, sUnitName, dateReportDate) values (5, '', '旧名', '2014-02-03')");
        TfrmUnitInfo dialog;
        // Shown as no unit: empty and editable.
        QVERIFY(field(dialog, "lbeUnitName")->text().isEmpty());
        QVERIFY(editing(dialog));
        fill(dialog, {"002", "新名", "张三", "李四", "王五"});
        dialog.findChild<QDateEdit *>("dtpInput")->setDate(QDate(2016, 2, 1));
        click(dialog, "agbSave");
        // Whether to insert or update depends on a row being there, not on what was shown at
        // opening. The row keeps ID 5, and no second one appears.
        QCOMPARE(f.shown(), QStringList{"更新单位信息成功"});
        QCOMPARE(unitRows(f.year()), QStringList{"5|002|新名|2016-02-01|张三|李四|王五"});
    }

    void failingStatementsChangeNothing()
    {
        YearFixture f;
        // Closed before the dialog is built, so that both the reading at opening and the later
        // save fail.
        f.dm->ADOConYear.close();
        TfrmUnitInfo dialog;
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        // A database error carries the program's title, whereas a refused input carries 提示.
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, AppTexts::appTitle);
        QVERIFY(editing(dialog));
        // Drops the box from opening, so the count below covers the save alone.
        UiSeams::instance().clearShown();

        fill(dialog, {"001", "单位", "张三", "李四", "王五"});
        click(dialog, "agbSave");
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, AppTexts::appTitle);
        // The new values must not reach the globals when the row could not be written.
        QVERIFY(gsUnitID.isEmpty() && gsUnitName.isEmpty() && gsLister.isEmpty());
        QVERIFY(editing(dialog));
    }
};

QTEST_MAIN(TestUnitInfo)
#include "tst_unit_info.moc"
