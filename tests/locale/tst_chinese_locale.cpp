/*
 * Checks that Qt's own calendar and file dialog speak Chinese once SetUpApplication has run on the
 * test's application, although the system locale is C. Qt Test calls initTestCase before the other
 * slots, so both widget tests rely on the setup made there.
 */
#include "ui/common/AppSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// The windows speak Chinese on a system whose own locale is C.
class TestChineseLocale : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Guards the premise: on a system that is Chinese already, the later checks could pass
        // without the setup.
        QCOMPARE(QLocale::system().language(), QLocale::C);
        SetUpApplication(*qApp);
    }

    void calendarShowsChineseMonthsAndDays()
    {
        QCalendarWidget calendar;
        calendar.setCurrentPage(2015, 12);
        calendar.show();
        auto *month = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        QCOMPARE(month->text(), QStringLiteral("十二月"));
        auto *days = calendar.findChild<QTableView *>(QStringLiteral("qt_calendar_calendarview"));
        QVERIFY(days);
        QStringList heads;
        // Row 0 holds the weekday heads. Searching the whole row keeps the check independent of
        // the day the week starts with.
        for (int c = 0; c < days->model()->columnCount(); ++c)
            heads << days->model()->data(days->model()->index(0, c)).toString();
        QVERIFY2(heads.contains(QStringLiteral("周一")), qPrintable(heads.join(u' ')));
    }

    void fileDialogShowsChineseButtonsAndDates()
    {
        QFileDialog dialog(nullptr, QStringLiteral("选择文件"));
        // A native dialog would offer no Qt button box to search.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.locale().language(), QLocale::Chinese);
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        QStringList texts;
        for (QAbstractButton *b : box->buttons())
            texts << b->text();
        QVERIFY2(texts.contains(QStringLiteral("取消")), qPrintable(texts.join(u' ')));
        // The button text counts with or without its mnemonic.
        QVERIFY2(texts.contains(QStringLiteral("打开(&O)")) || texts.contains(QStringLiteral("打开")),
                 qPrintable(texts.join(u' ')));
        QCOMPARE(dialog.locale().toString(QDate(2015, 12, 1), QStringLiteral("MMM")), QStringLiteral("12月"));
    }
};

QTEST_MAIN(TestChineseLocale)
#include "tst_chinese_locale.moc"
