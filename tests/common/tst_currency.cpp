#include "core/common/Currency.h"
#include "core/common/CurrencyOverflow.h"
#include "core/common/Dates.h"

#include <QtTest>

class TestCurrency : public QObject
{
    Q_OBJECT
private slots:
    void parseAndFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("count");
        QTest::newRow("separators") << "1,234,567.891" << true << qint64(12345678910) << "1,234,567.89" << "1,234,568";
        QTest::newRow("negative") << "-1234.5" << true << qint64(-12345000) << "-1,234.50" << "-1,235";
        QTest::newRow("half away from zero") << "0.005" << true << qint64(50) << "0.01" << "0";
        QTest::newRow("negative half") << "-0.125" << true << qint64(-1250) << "-0.13" << "0";
        QTest::newRow("count half") << "2.5" << true << qint64(25000) << "2.50" << "3";
        QTest::newRow("fifth decimal to even") << "0.00005" << true << qint64(0) << "0.00" << "0";
        QTest::newRow("fifth decimal up") << "0.00015" << true << qint64(2) << "0.00" << "0";
        QTest::newRow("zero") << "0" << true << qint64(0) << "0.00" << "0";
        QTest::newRow("empty text") << "" << true << qint64(0) << "0.00" << "0";
        QTest::newRow("blanks") << "  12 " << true << qint64(120000) << "12.00" << "12";
        QTest::newRow("dash is no number") << "-" << false << qint64(0) << "" << "";
        QTest::newRow("letters") << "12a" << false << qint64(0) << "" << "";
        QTest::newRow("two points") << "1.2.3" << false << qint64(0) << "" << "";
        QTest::newRow("full-width digits") << "１２" << false << qint64(0) << "" << "";
        QTest::newRow("very large") << "12,345,678,901,234.56" << true << qint64(123456789012345600) << "12,345,678,901,234.56" << "12,345,678,901,235";
        QTest::newRow("too large") << "99999999999999999" << false << qint64(0) << "" << "";
    }
    void parseAndFormat()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, units);
        QFETCH(QString, money);
        QFETCH(QString, count);
        const auto c = Currency::parse(text);
        QCOMPARE(c.has_value(), valid);
        if (!valid)
            return;
        QCOMPARE(c->units(), units);
        QCOMPARE(c->format(Currency::Format::Money), money);
        QCOMPARE(c->format(Currency::Format::Count), count);
    }

    void dashModes()
    {
        QVERIFY(!Currency::parse(QStringLiteral("-"), Currency::DashMode::Strict));
        QCOMPARE(Currency::parse(QStringLiteral("-"), Currency::DashMode::DashIsZero)->units(), 0);
        // The lenient mode only forgives the lone dash.
        QVERIFY(!Currency::parse(QStringLiteral("--"), Currency::DashMode::DashIsZero));
    }

    void sumAndCompare()
    {
        // Binary doubles would give 0.30000000000000004 here.
        const Currency sum = *Currency::parse(QStringLiteral("0.1")) + *Currency::parse(QStringLiteral("0.2"));
        QCOMPARE(sum, *Currency::parse(QStringLiteral("0.3")));
        QVERIFY(*Currency::parse(QStringLiteral("-1")) < Currency());
        QCOMPARE(Currency::fromDouble(0.30000000000000004).units(), 3000);
        QCOMPARE(Currency::fromDouble(0.00025).units(), 2); // halves to even on read
        QCOMPARE(Currency::fromDouble(0.00035).units(), 4);
        QCOMPARE(Currency::fromVariant(QVariant()).units(), 0);
        QCOMPARE(Currency::fromUnits(-12345).toPlainString(), QStringLiteral("-1.2345"));
    }

    // Sums and differences up to the largest amount a cell text reads back; one step beyond throws, never wraps.
    void overflow()
    {
        const Currency max = Currency::fromUnits(Currency::maxUnits());
        const Currency one = Currency::fromUnits(1);
        QCOMPARE((max - one + one), max);
        QCOMPARE(*Currency::parse(max.toPlainString()), max);
        QCOMPARE((-max + one - one), -max);
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, max + one);
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, -max - one);
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, max - (-max));
        Currency sum = max;
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, sum += max);
        QCOMPARE(sum, max); // a failed sum leaves the running total as it was
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, sum -= -one);
    }

    void dates()
    {
        QCOMPARE(Dates::toStored(QDate()), QStringLiteral("1900-01-01"));
        QCOMPARE(Dates::display(Dates::fromStored(QStringLiteral("1900-01-01"))), QString());
        QCOMPARE(Dates::fromStored(QStringLiteral("2014-03-05")), QDate(2014, 3, 5));
        QCOMPARE(*Dates::parseCell(QString()), Dates::emptyDate());
        QCOMPARE(*Dates::parseCell(QStringLiteral("2014-3-5")), QDate(2014, 3, 5));
        QVERIFY(!Dates::parseCell(QStringLiteral("2014-02-30")));
        QVERIFY(!Dates::parseCell(QStringLiteral("明天")));
    }

    // Texts of the stored shape read without a format give what the formats give, and the rest still goes to them.
    void datesReadAsTheFormatsRead_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("stored form") << "2015-03-07" << QDate(2015, 3, 7);
        QTest::newRow("leap day") << "2016-02-29" << QDate(2016, 2, 29);
        QTest::newRow("no leap day") << "2015-02-29" << QDate();
        QTest::newRow("month 13") << "2015-13-01" << QDate();
        QTest::newRow("year 0") << "0000-01-01" << QDate();
        QTest::newRow("three-digit year") << "0999-12-31" << QDate(999, 12, 31);
        QTest::newRow("short month") << "2015-3-07" << QDate(2015, 3, 7);
        QTest::newRow("slashes") << "2015/03/07" << QDate(2015, 3, 7);
        QTest::newRow("blanks around") << " 2015-03-07 " << QDate(2015, 3, 7);
        QTest::newRow("with a time") << "2015-03-07 10:20:30" << QDate(2015, 3, 7);
        QTest::newRow("full-width digits") << "２０１５-03-07" << QDate();
        QTest::newRow("letters") << "2015-0a-07" << QDate();
    }
    void datesReadAsTheFormatsRead()
    {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(Dates::readText(text).value_or(QDate()), date);
        if (date.isValid() && date.year() >= 1000)
            QCOMPARE(Dates::toStored(date), date.toString(QStringLiteral("yyyy-MM-dd")));
    }

    // A refused cell date says what is wrong with it.
    void whyNoDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a date") << "2015-02-28" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no such day") << "2015-02-30" << "“2015-02-30”不是有效的日期：2015年2月只有28天。";
        QTest::newRow("leap year") << "2016/2/30" << "“2016/2/30”不是有效的日期：2016年2月只有29天。";
        QTest::newRow("day 0") << "2015-04-00" << "“2015-04-00”不是有效的日期：日应在1到30之间。";
        QTest::newRow("month 13") << "2010-13-45" << "“2010-13-45”不是有效的日期：月份应在1到12之间。";
        QTest::newRow("digits only") << "20100601" << "“20100601”不是有效的日期：日期应按“年-月-日”录入，例如 2010-06-01。";
        QTest::newRow("mixed separators") << "2010-06/01" << "“2010-06/01”不是有效的日期：日期应按“年-月-日”录入，例如 2010-06-01。";
    }
    void whyNoDate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QCOMPARE(Dates::whyNoDate(typed), reason);
    }
};

QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
