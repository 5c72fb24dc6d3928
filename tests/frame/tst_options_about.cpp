/*
 * Drives the options dialog and the about box through their widgets, found by object name, and
 * checks the result in tblOptions, in the global gnInterval and on screen. The dialog reads the
 * stored interval when it is built, so a test changes the table first; saving then writes the
 * field to the row, and on success the global follows and intervalSaved is emitted. Zero or a
 * missing value becomes 1 in the dialog and in intervalFromText, but 10 in YearOptions::read. The
 * about box tests catch links before the desktop gets them.
 */
#include "YearFixture.h"

#include "core/data/InstallationSettings.h"
#include "core/frame/MainStatusTexts.h"
#include "core/frame/YearOptions.h"
#include "ui/frame/TfmAbout.h"
#include "ui/frame/TfrmOptions.h"

#include <QDesktopServices>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

// Takes the links the about box hands to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they were opened; the test compares the whole list, so a link opened
    // twice would show as well.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, so it has to stay a slot that takes one QUrl.
    void open(const QUrl &url) { urls << url; }
};

class TestOptionsAbout : public QObject
{
    Q_OBJECT
private:
    // Asks the table itself, so the checks see what was written and not what the dialog or
    // gnInterval holds.
    static QVariant storedInterval(const YearFixture &f)
    {
        return Query::scalar(f.year(), "select nInterval from tblOptions where id = 1");
    }

private slots:
    void storedIntervalOpensWithinRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("zero") << QVariant(0) << 1;
        // An invalid QVariant is bound as NULL, which the dialog opens as 1, the same as a stored
        // 0.
        QTest::newRow("empty") << QVariant() << 1;
        QTest::newRow("above") << QVariant(45) << 30;
        QTest::newRow("inside") << QVariant(7) << 7;
    }

    void storedIntervalOpensWithinRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, shown);
        YearFixture f;
        // Has to run before the dialog is built, because the field is filled from the row at that
        // moment.
        Query::exec(f.year(), "update tblOptions set nInterval = ? where id = 1", {stored});
        TfrmOptions dialog;
        auto *spin = dialog.findChild<QSpinBox *>("speSaveTime");
        QCOMPARE(spin->value(), shown);
        // Saving stores what the field shows.
        dialog.findChild<QPushButton *>("agbSave")->click();
        // Saving without touching the field repairs the row: a stored 45 was shown as 30 and is 30
        // in the table afterwards.
        QCOMPARE(storedInterval(f).toInt(), shown);
        QCOMPARE(gnInterval, shown);
    }

    void savingChangesIntervalAndPanel()
    {
        YearFixture f;
        // The global outlives a test, so it gets a known start; the 30 checked below can then come
        // only from saving.
        gnInterval = 10;
        TfrmOptions dialog;
        QSignalSpy saved(&dialog, &TfrmOptions::intervalSaved);
        dialog.findChild<QSpinBox *>("speSaveTime")->setValue(30);
        dialog.findChild<QPushButton *>("agbSave")->click();
        QCOMPARE(f.shown(), QStringList{"更新设置参数成功！"});
        QCOMPARE(storedInterval(f).toInt(), 30);
        QCOMPARE(gnInterval, 30);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(MainStatusTexts::interval(), QStringLiteral("自动保存时间间隔：30 分钟"));
        // The other columns of the row keep their values.
        QCOMPARE(Query::scalar(f.year(), "select bArrowDirection from tblOptions where id = 1").toInt(), 1);
    }

    // A typed value outside 1 to 30 is taken whole and brought to the nearer bound when the field is left, and
    // when saved straight away.
    void typedOutOfRangeGoesToTheNearerBound()
    {
        YearFixture f;
        TfrmOptions dialog;
        auto *spin = dialog.findChild<QSpinBox *>("speSaveTime");
        // The spin box's inner line edit, needed to select the old text before typing.
        auto *edit = spin->findChild<QLineEdit *>();
        const struct
        {
            const char *typed;
            int value;
        } cases[] = {{"99", 30}, {"0", 1}, {"25", 25}};
        for (const auto &c : cases) {
            // With the old text selected, the first key replaces it; otherwise the digits would be
            // added to what is there.
            edit->selectAll();
            QTest::keyClicks(spin, QString::fromLatin1(c.typed));
            // A plain QSpinBox limited to 30 would refuse the second 9 of "99", so this shows that
            // the typed text is kept whole until the field is left.
            QCOMPARE(spin->cleanText(), QString::fromLatin1(c.typed));
            // Sent straight to the spin box, so the check does not depend on the window being
            // active.
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(spin, &out);
            QCOMPARE(spin->value(), c.value);
        }
        edit->selectAll();
        // No focus event follows here, and click() does not move the focus: the save itself has to
        // bring 45 down to 30.
        QTest::keyClicks(spin, QStringLiteral("45"));
        dialog.findChild<QPushButton *>("agbSave")->click();
        QCOMPARE(storedInterval(f).toInt(), 30);
        QCOMPARE(spin->value(), 30);
    }

    void missingRowIsReportedAsFailure()
    {
        YearFixture f;
        // The update in the save now matches no row. That must count as a failure although the
        // statement itself can run without an error.
        f.sql("delete from tblOptions");
        gnInterval = 10;
        TfrmOptions dialog;
        QSignalSpy saved(&dialog, &TfrmOptions::intervalSaved);
        auto *spin = dialog.findChild<QSpinBox *>("speSaveTime");
        QCOMPARE(spin->value(), 10);
        spin->setValue(25);
        dialog.findChild<QPushButton *>("agbSave")->click();
        QCOMPARE(f.shown().size(), 1);
        QVERIFY(f.shown().first() != QStringLiteral("更新设置参数成功！"));
        // The global and the signal follow a successful write only, so the running program keeps
        // its 10 minutes.
        QCOMPARE(gnInterval, 10);
        QCOMPARE(saved.count(), 0);
        // A failed save does not create the missing row either.
        QCOMPARE(Query::scalar(f.year(), "select count(*) from tblOptions").toInt(), 0);
    }

    // The interval a year's own options row holds is used within 1 to 30 minutes: a number of any size, a negative
    // one, a fraction; NULL, 0 and what is no number give the 10 minutes of a year without one.
    void storedIntervalIsUsedWithinRange_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("minutes");
        QTest::newRow("1E10") << "1E10" << 30;
        // In milliseconds this is 5000 times 2^32 plus 40000, so a 32-bit product would wrap round
        // to 40 seconds. The limit of 30 has to apply to the minutes.
        QTest::newRow("past an int's ticks") << "357913942" << 30;
        QTest::newRow("negative") << "-5" << 1;
        // Rounded to the nearest minute, not cut off: 2.6 gives 3.
        QTest::newRow("fraction") << "2.6" << 3;
        QTest::newRow("inside") << "7" << 7;
        QTest::newRow("zero") << "0" << 10;
        QTest::newRow("NULL") << "NULL" << 10;
        QTest::newRow("text") << "'abc'" << 10;
        QTest::newRow("blob") << "x'3132'" << 10;
    }
    void storedIntervalIsUsedWithinRange()
    {
        QFETCH(QString, stored);
        QFETCH(int, minutes);
        YearFixture f;
        // The value is put into the statement as an SQL literal. A bound string would arrive as
        // text, and NULL would be a word instead of no value.
        f.sql(QStringLiteral("update tblOptions set nInterval = %1 where id = 1").arg(stored));
        QCOMPARE(YearOptions::read(f.year()).interval, minutes);
    }

    void typedInterval_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        QTest::newRow("empty") << "" << 1;
        // Unlike a text in the stored row, which gives 10, typed text that is no number gives the
        // lower bound; the leading 1 of "1a" is not picked out.
        QTest::newRow("no number") << "1a" << 1;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-4" << 1;
        QTest::newRow("too big") << "31" << 30;
        QTest::newRow("bounds") << "30" << 30;
        QTest::newRow("blanks") << " 12 " << 12;
    }

    void typedInterval()
    {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QCOMPARE(YearOptions::intervalFromText(text), minutes);
    }

    void aboutBoxShowsMakerAndPicture()
    {
        TestInstallation installation;
        // The build paints the picture; the box reads it as a JPEG.
        QImageReader reader(TfmAbout::picturePath());
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage picture = reader.read();
        QCOMPARE(picture.size(), QSize(411, 285));

        TfmAbout box;
        QCOMPARE(box.size(), QSize(411, 285));
        QCOMPARE(box.findChild<QLabel *>("lblMaker")->text(), InstallationSettings::makerName());
        QCOMPARE(box.findChild<QLabel *>("lblPhone")->text(), InstallationSettings::makerPhone());
        QVERIFY(box.findChild<QLabel *>("lblWeb")->text().contains(InstallationSettings::makerWeb()));
        QLabel *title = box.findChild<QLabel *>("lblTitle");
        QCOMPARE(title->text(), QStringLiteral("青禾署决算报表系统（录入版V8.0）"));
        // 205 is half of the box's width of 411 in whole numbers; the pixel of tolerance covers
        // the rounding when the label's width is odd.
        QVERIFY(qAbs(title->x() + title->width() / 2 - 205) <= 1);
        QCOMPARE(title->y(), 120);

        // The picture stands behind the texts: a spot no text covers shows it.
        const QImage shot = box.grab().toImage();
        // Close to the right edge and above the title, which starts at y = 120.
        const QPoint spot(400, 100);
        const QColor seen = shot.pixelColor(spot), painted = picture.pixelColor(spot);
        QVERIFY2(qAbs(seen.red() - painted.red()) < 8 && qAbs(seen.blue() - painted.blue()) < 8,
                 qPrintable(seen.name() + " " + painted.name()));
    }

    void aboutBoxesCloseOnTheirOwnAndOpenLinks()
    {
        TestInstallation installation;
        UrlCatcher catcher;
        // The handlers apply to the whole process: from here on QDesktopServices gives both
        // schemes to the catcher and starts no mail program or browser.
        QDesktopServices::setUrlHandler("mailto", &catcher, "open");
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        // The pointers turn null when a box is destroyed, which is how the test sees that a closed
        // box deletes itself.
        QPointer<TfmAbout> first = new TfmAbout;
        QPointer<TfmAbout> second = new TfmAbout;
        first->show();
        second->show();
        QVERIFY(QTest::qWaitForWindowExposed(second));

        QLabel *mail = second->findChild<QLabel *>("lblMail");
        // The click goes to the middle of the label, so the link text has to reach there.
        QTest::mouseClick(mail, Qt::LeftButton, {}, mail->rect().center());
        QLabel *web = second->findChild<QLabel *>("lblWeb");
        QTest::mouseClick(web, Qt::LeftButton, {}, web->rect().center());
        QCOMPARE(catcher.urls, (QList<QUrl>{QUrl("mailto:" + InstallationSettings::makerMail()),
                                            QUrl(InstallationSettings::makerWeb())}));

        first->findChild<QPushButton *>("btnClose")->click();
        // Waits with the event loop running, so a deletion put off until control returns to the
        // loop can take place.
        QTRY_VERIFY(first.isNull());
        // Closing one box must leave the other open.
        QVERIFY(second && second->isVisible());
        second->findChild<QPushButton *>("btnClose")->click();
        QTRY_VERIFY(second.isNull());
        // Gives both schemes back, so later code in this process does not reach the catcher.
        QDesktopServices::unsetUrlHandler("mailto");
        QDesktopServices::unsetUrlHandler("http");
    }
};

QTEST_MAIN(TestOptionsAbout)
#include "tst_options_about.moc"
