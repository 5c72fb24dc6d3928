/*
 * Checks amounts held as whole ten-thousandths, from text, database values, doubles and integers
 * through arithmetic and back to text, and then how dates are read, stored and refused. Several
 * cases are tables: a slot ending in _data fills rows, and QtTest calls the slot of the same name
 * once per row, which fetches the columns by name and type. The slots share no state, so none
 * relies on another having run. Some limits are asked of Currency and follow it, while rows with
 * written-out numbers must be edited when a limit changes.
 */
#include "core/common/Currency.h"
#include "core/common/CurrencyOverflow.h"
#include "core/common/Dates.h"

#include <QtTest>

#include <cmath>
#include <limits>

class TestCurrency : public QObject
{
    Q_OBJECT
private slots:
    void parseAndFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Units are ten-thousandths, so 1,234,567.891 is 12345678910. The two text columns show
        // that amount with two decimals and with none.
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("count");
        QTest::newRow("separators") << "1,234,567.891" << true << qint64(12345678910) << "1,234,567.89" << "1,234,568";
        QTest::newRow("negative") << "-1234.5" << true << qint64(-12345000) << "-1,234.50" << "-1,235";
        QTest::newRow("half away from zero") << "0.005" << true << qint64(50) << "0.01" << "0";
        // As a count this rounds to zero, and zero is written without a minus sign.
        QTest::newRow("negative half") << "-0.125" << true << qint64(-1250) << "-0.13" << "0";
        QTest::newRow("count half") << "2.5" << true << qint64(25000) << "2.50" << "3";
        // Parsing rounds the fifth decimal half to even, unlike the formats: 0.00005 is 0.5 units
        // and goes to 0, while 0.00015 is 1.5 units and goes to 2.
        QTest::newRow("fifth decimal to even") << "0.00005" << true << qint64(0) << "0.00" << "0";
        QTest::newRow("fifth decimal up") << "0.00015" << true << qint64(2) << "0.00" << "0";
        QTest::newRow("zero") << "0" << true << qint64(0) << "0.00" << "0";
        QTest::newRow("empty text") << "" << true << qint64(0) << "0.00" << "0";
        QTest::newRow("blanks") << "  12 " << true << qint64(120000) << "12.00" << "12";
        // In refused rows the last three columns are fillers; the test returns before it compares
        // them.
        QTest::newRow("dash is no number") << "-" << false << qint64(0) << "" << "";
        QTest::newRow("letters") << "12a" << false << qint64(0) << "" << "";
        QTest::newRow("two points") << "1.2.3" << false << qint64(0) << "" << "";
        // Unicode counts these as digits too, so a check that takes any Unicode digit would let
        // them through.
        QTest::newRow("full-width digits") << "１２" << false << qint64(0) << "" << "";
        QTest::newRow("very large") << "12,345,678,901,234.56" << true << qint64(123456789012345600) << "12,345,678,901,234.56" << "12,345,678,901,235";
        // Times 10000 this is about 10^21, more than a qint64 holds, so scaling it without a range
        // check would overflow.
        QTest::newRow("too large") << "99999999999999999" << false << qint64(0) << "" << "";
        // The limit is a whole number, 922337203685470000 units, about a tenth of what a qint64
        // holds.
        QTest::newRow("largest") << "92,233,720,368,547.00" << true << qint64(922337203685470000)
                                 << "92,233,720,368,547.00" << "92,233,720,368,547";
        // The 922337203685479903 units would still fit a qint64; it is the amount's own limit that
        // they pass, by 9903 units.
        QTest::newRow("beyond the largest by its decimals") << "92233720368547.9903" << false << qint64(0) << "" << "";
        // The limit is the same below zero. This text lies 1.5 units past it and is refused, not
        // cut to the largest amount.
        QTest::newRow("beyond the largest by a rounding") << "-92233720368547.00015" << false << qint64(0) << "" << "";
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

    // Every text a format writes reads back as the amount it shows: the plain text as the amount itself, money
    // and counts as the amount rounded halves away from zero to their decimals.
    void formatsReadBack()
    {
        // The fixed seed gives the same amounts on each run, so a failure can be repeated.
        QRandomGenerator random(4711);
        // Integer division drops the remainder, so half a step is added to the magnitude first and
        // the sign put back last: -1250 at step 100 gives (1250 + 50) / 100 * 100 = 1300, then
        // -1300.
        const auto roundedTo = [](qint64 units, qint64 step) {
            const qint64 magnitude = (std::abs(units) + step / 2) / step * step;
            return units < 0 ? -magnitude : magnitude;
        };
        for (int i = 0; i < 20000; ++i) {
            // Every size from one ten-thousandth to the largest amount, and the largest amount itself.
            const int digits = int(random.bounded(1, 19));
            // The number of digits is drawn first, 1 to 18 as the upper bound is exclusive. A
            // plain draw up to the largest amount would hardly ever give a small one.
            qint64 units = random.bounded(qint64(1), qint64(std::pow(10.0, digits)));
            // The first four passes take the largest amount and the three just below it. Their
            // rounded forms still fit, because the limit is a whole number and rounding up stops
            // there.
            units = i < 4 ? Currency::maxUnits() - i : std::min<qint64>(units, Currency::maxUnits());
            if (random.bounded(2))
                units = -units;
            const Currency amount = Currency::fromUnits(units);
            const QString money = amount.format(Currency::Format::Money);
            const QString count = amount.format(Currency::Format::Count);
            // A refused text becomes 0 through value_or, which fails here because units is never
            // 0.
            QCOMPARE(Currency::parse(amount.toPlainString()).value_or(Currency()).units(), units);
            QCOMPARE(Currency::parse(money).value_or(Currency()).units(), roundedTo(units, 100));
            QCOMPARE(Currency::parse(count).value_or(Currency()).units(), roundedTo(units, 10000));
            // Text that is already rounded must not change when it is read and written once more.
            QCOMPARE(Currency::parse(money)->format(Currency::Format::Money), money);
        }
    }

    // Every value the database can return reads as an amount; one beyond what an amount holds reads as the largest
    // amount typed, with its sign.
    void storedValues_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("beyond");
        QTest::addColumn<qint64>("money");
        QTest::addColumn<qint64>("count");
        const qint64 typed = Currency::largestTyped().units();
        // The limit is asked for each format, so the two expected columns can differ only in rows
        // beyond the range. Amounts within it are not rounded to the format: 1234.5 keeps its
        // 12345000 units even when read as a count.
        const qint64 typedCount = Currency::largestTyped(Currency::Format::Count).units();
        const qint64 max = Currency::maxUnits();
        // This is 92233720368547. Times 10000 it gives max again with nothing lost, which the row
        // "largest integer" relies on.
        const qint64 largestWhole = max / 10000;
        QTest::newRow("null") << QVariant() << false << qint64(0) << qint64(0);
        QTest::newRow("integer") << QVariant(qint64(12)) << false << qint64(120000) << qint64(120000);
        QTest::newRow("integer 10^15") << QVariant(qint64(1000000000000000)) << true << typed << typedCount;
        QTest::newRow("integer -10^15") << QVariant(qint64(-1000000000000000)) << true << -typed << -typedCount;
        QTest::newRow("largest integer") << QVariant(largestWhole) << false << max << max;
        QTest::newRow("one beyond") << QVariant(largestWhole + 1) << true << typed << typedCount;
        QTest::newRow("int64 min") << QVariant(std::numeric_limits<qint64>::min()) << true << -typed << -typedCount;
        // Taken as a signed number this would be -1, a small amount instead of one beyond the
        // range.
        QTest::newRow("uint64 max") << QVariant(std::numeric_limits<quint64>::max()) << true << typed << typedCount;
        // This is 12345678.5 units, and the half goes to the even neighbour, 12345678.
        QTest::newRow("real") << QVariant(1234.56785) << false << qint64(12345678) << qint64(12345678);
        QTest::newRow("real 1e300") << QVariant(1e300) << true << typed << typedCount;
        QTest::newRow("real -1e16") << QVariant(-1e16) << true << -typed << -typedCount;
        // NaN and infinity read as zero and are not reported as beyond, unlike a finite number
        // that is too large.
        QTest::newRow("NaN") << QVariant(std::nan("")) << false << qint64(0) << qint64(0);
        QTest::newRow("Inf") << QVariant(std::numeric_limits<double>::infinity()) << false << qint64(0) << qint64(0);
        QTest::newRow("number text") << QVariant(QStringLiteral("1,234.5")) << false << qint64(12345000)
                                     << qint64(12345000);
        QTest::newRow("other text") << QVariant(QStringLiteral("soon")) << false << qint64(0) << qint64(0);
        // Text with an exponent is not read as a number, so it gives zero like "soon", and its
        // size does not count as beyond.
        QTest::newRow("text beyond") << QVariant(QStringLiteral("1e15")) << false << qint64(0) << qint64(0);
        QTest::newRow("blob") << QVariant(QByteArray("\x00\xff(", 3)) << false << qint64(0) << qint64(0);
    }
    void storedValues()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, beyond);
        QFETCH(qint64, money);
        QFETCH(qint64, count);
        QCOMPARE(Currency::isBeyond(stored), beyond);
        QCOMPARE(Currency::fromVariant(stored).units(), money);
        QCOMPARE(Currency::fromVariant(stored, Currency::Format::Count).units(), count);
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
        // Reading a double rounds to whole units, which removes the binary noise: a hair over 3000
        // units becomes 3000.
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
        // The order matters: max + one on its own would already throw.
        QCOMPARE((max - one + one), max);
        QCOMPARE(*Currency::parse(max.toPlainString()), max);
        QCOMPARE((-max + one - one), -max);
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, max + one);
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, -max - one);
        // Twice the limit, 1844674407370940000, still fits a qint64, so this throw has to come
        // from a check against the amount's limit and not from one for integer overflow.
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, max - (-max));
        Currency sum = max;
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, sum += max);
        QCOMPARE(sum, max); // a failed sum leaves the running total as it was
        QVERIFY_THROWS_EXCEPTION(CurrencyOverflow, sum -= -one);
        // Whole numbers beyond it read as it, with their sign.
        QCOMPARE(Currency::fromInt(std::numeric_limits<qint64>::max()), max);
        QCOMPARE(Currency::fromInt(std::numeric_limits<qint64>::min()), -max);
        // One whole number too many is cut to max here, while fromVariant turns the same number
        // into the largest typed amount, as the row "one beyond" shows.
        QCOMPARE(Currency::fromInt(Currency::maxUnits() / 10000 + 1), max);
    }

    void dates()
    {
        // An invalid date is stored as 1900-01-01, and that day stands for "no date" on the way
        // back: it displays as empty text, and an empty cell parses to the empty date instead of
        // being refused.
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
        // A refused text and an invalid date look alike after value_or, so QDate() in a row covers
        // both.
        QCOMPARE(Dates::readText(text).value_or(QDate()), date);
        // The row with the year 999 is checked for reading only; writing is compared from the year
        // 1000 on.
        if (date.isValid() && date.year() >= 1000)
            QCOMPARE(Dates::toStored(date), date.toString(QStringLiteral("yyyy-MM-dd")));
    }

    // A refused cell date says what is wrong with it.
    void whyNoDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        // An empty reason means there is nothing to refuse, which includes the empty cell.
        QTest::newRow("a date") << "2015-02-28" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("no such day") << "2015-02-30" << "“2015-02-30”不是有效的日期：2015年2月只有28天。";
        QTest::newRow("leap year") << "2016/2/30" << "“2016/2/30”不是有效的日期：2016年2月只有29天。";
        QTest::newRow("day 0") << "2015-04-00" << "“2015-04-00”不是有效的日期：日应在1到30之间。";
        // The month is judged before the day: 45 is out of range as well, but the message names
        // only the month.
        QTest::newRow("month 13") << "2010-13-45" << "“2010-13-45”不是有效的日期：月份应在1到12之间。";
        // This text and the next fail on their shape, so the reason shows the expected form
        // instead of a range.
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

// The class with Q_OBJECT stands in a .cpp file, so its generated moc code has to be included
// below, after the class is complete.
QTEST_GUILESS_MAIN(TestCurrency)
#include "tst_currency.moc"
