/*
 * Checks the text rules that other parts build on: removing thousands commas, spotting forbidden
 * characters, measuring and comparing text by its GBK bytes, sorting grid rows and cleaning file
 * names. The table slots are filled by their _data partners. The sorting cases write a key column
 * and a companion column made from the same keys, so that after the sort the companion shows
 * whether whole rows moved and which row went where.
 */
#include "core/common/FileNames.h"
#include "core/common/Gbk.h"
#include "core/common/GridRowSorter.h"
#include "core/common/QzError.h"
#include "core/common/TextRules.h"
#include "support/VectorGrid.h"

#include <QtTest>

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void stripAndIllegal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::addColumn<bool>("illegal");
        QTest::newRow("thousands") << "1,234,567.89" << "1234567.89" << false;
        QTest::newRow("full-width comma stays") << "1，234" << "1，234" << false;
        QTest::newRow("single hyphen") << "A-1" << "A-1" << false;
        QTest::newRow("full-width dash") << "甲——乙" << "甲——乙" << false;
        // Two hyphens in a row are illegal while one is allowed, and an apostrophe is illegal even
        // alone. StripCommas removes neither.
        QTest::newRow("double hyphen") << "a--b" << "a--b" << true;
        QTest::newRow("apostrophe") << "O'Neil" << "O'Neil" << true;
        QTest::newRow("empty") << "" << "" << false;
    }
    void stripAndIllegal()
    {
        QFETCH(QString, text);
        QFETCH(QString, stripped);
        QFETCH(bool, illegal);
        // Starts with other text so that a call which leaves the output untouched is noticed,
        // above all in the row "empty".
        QString out = QStringLiteral("junk");
        StripCommas(text, out);
        QCOMPARE(out, stripped);
        QCOMPARE(HasIllegalChars(text), illegal);
    }

    void gbkBytes()
    {
        QCOMPARE(Gbk::byteLength(QStringLiteral("ab")), 2);
        // Each of these characters takes two bytes in GBK, so the length is neither the character
        // count nor the UTF-8 size.
        QCOMPARE(Gbk::byteLength(QStringLiteral("张三")), 4);
        // A character GBK lacks counts as one "?" and never fails.
        QCOMPARE(Gbk::byteLength(QStringLiteral("a😀b")), 3);
        QCOMPARE(Gbk::encode(QStringLiteral("x😀")), QByteArray("x?"));
        // The order is that of the GBK bytes: 李 is C0 EE and 张 is D5 C5.
        QVERIFY(Gbk::compare(QStringLiteral("李"), QStringLiteral("张")) < 0);
        QVERIFY(QStringLiteral("李") > QStringLiteral("张")); // the Unicode order is the other way round
        QVERIFY(Gbk::compare(QStringLiteral("A"), QStringLiteral("AB")) < 0);
        // Case is not folded: "a" is byte 0x61 and "B" is 0x42, so the small letter comes later.
        QVERIFY(Gbk::compare(QStringLiteral("a"), QStringLiteral("B")) > 0);
        QCOMPARE(Gbk::compare(QString(), QString()), 0);
    }

    void sortRows_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QStringList>("expected");
        // Text keys compare byte by byte, so A10 stands before A9 because "1" is less than "9".
        QTest::newRow("byte order, empty first") << QStringList{"B2", "A10", "A9", ""} << true << false
                                                << QStringList{"", "A10", "A9", "B2"};
        QTest::newRow("descending") << QStringList{"B2", "A10", "A9", ""} << false << false
                                    << QStringList{"B2", "A9", "A10", ""};
        QTest::newRow("GBK order of names") << QStringList{"张三", "李四", "王五"} << true << false
                                            << QStringList{"李四", "王五", "张三"};
        // A numeric sort reads an empty cell as zero and also writes it back as "0", so the
        // expected list holds a key that was not put in.
        QTest::newRow("numeric with an empty cell") << QStringList{"10", "", "9.5", "-1"} << true << true
                                                    << QStringList{"-1", "0", "9.5", "10"};
        QTest::newRow("one row") << QStringList{"b"} << true << false << QStringList{"b"};
        QTest::newRow("no row") << QStringList{} << true << false << QStringList{};
    }
    void sortRows()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, ascending);
        QFETCH(bool, numeric);
        QFETCH(QStringList, expected);
        // Rows 0..2 are headers; column 0 holds line numbers that keep their places; column 2 follows its key.
        VectorGrid grid(3, 3 + int(keys.size()));
        for (int i = 0; i < keys.size(); ++i) {
            grid.setCellText(0, 3 + i, QString::number(3 + i));
            grid.setCellText(1, 3 + i, keys[i]);
            grid.setCellText(2, 3 + i, QStringLiteral("of ") + keys[i]);
        }
        // The 3 is the first row to sort; starting lower would mix the header rows in.
        GridRowSorter::sort(grid, 1, 3, 1, ascending, numeric);
        QCOMPARE(grid.column(1, 3), expected);
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(grid.cellText(0, 3 + i), QString::number(3 + i));
            // The companion cell was made while the key was still empty, so a "0" from a numeric
            // sort is turned back into empty text. This works as long as no row of the table has
            // "0" as a key of its own.
            const QString key = expected[i] == QLatin1String("0") && numeric ? QString() : expected[i];
            QCOMPARE(grid.cellText(2, 3 + i), QStringLiteral("of ") + key);
        }
    }

    // Lines with equal keys come out in the places the partition sort gives them, which is not their first order.
    void sortRowsWithEqualKeys_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QStringList>("expected");
        const QStringList texts{"B", "A", "B", "A", "C", "A", "B", "", "A", "C", "B"};
        // The empty key and "0" are equal as numbers, so rows 3 and 6 form a tie.
        const QStringList numbers{"2", "1", "2", "", "1", "2", "0", "1", "2"};
        // Each expected entry is the key followed by its first row: "B10" is key B from row 10,
        // and "7" is the empty key from row 7.
        QTest::newRow("ascending") << texts << true << false
                                   << QStringList{"7", "A5", "A8", "A3", "A1", "B10", "B0", "B2", "B6", "C9", "C4"};
        // This is not the ascending list reversed: B0, B6, B2, B10 here against B10, B0, B2, B6
        // there. Another sorting method, even a stable one, would break these rows.
        QTest::newRow("descending") << texts << false << false
                                    << QStringList{"C9", "C4", "B0", "B6", "B2", "B10", "A8", "A3", "A1", "A5", "7"};
        QTest::newRow("numeric ascending") << numbers << true << true
                                           << QStringList{"3", "06", "17", "14", "11", "20", "28", "25", "22"};
        QTest::newRow("numeric descending") << numbers << false << true
                                            << QStringList{"22", "25", "20", "28", "17", "11", "14", "3", "06"};
    }
    void sortRowsWithEqualKeys()
    {
        QFETCH(QStringList, keys);
        QFETCH(bool, ascending);
        QFETCH(bool, numeric);
        QFETCH(QStringList, expected);
        VectorGrid grid(3, int(keys.size()));
        for (int i = 0; i < keys.size(); ++i) {
            grid.setCellText(1, i, keys[i]);
            // The row number makes equal keys distinguishable after the sort.
            grid.setCellText(2, i, keys[i] + QString::number(i));
        }
        GridRowSorter::sort(grid, 1, 0, 1, ascending, numeric);
        QCOMPARE(grid.column(2), expected);
    }

    void sortRowsFailsOnNoNumber()
    {
        VectorGrid grid(2, 5);
        const QStringList keys{"3", "abc", "1", "2", "5"};
        for (int i = 0; i < 5; ++i)
            grid.setCellText(1, i, keys[i]);
        // An empty key counts as zero, but "abc" is no number and stops the sort. By then rows 0
        // and 2, with 3 and 1, have changed places.
        QVERIFY_THROWS_EXCEPTION(QzError, GridRowSorter::sort(grid, 1, 0, 1, true, true));
        // The rows exchanged before the failing key stay exchanged; no key is lost.
        QCOMPARE(grid.column(1), (QStringList{"1", "abc", "3", "2", "5"}));
    }

    void fileNameCleaner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cleaned");
        // At three bytes each, an 82nd character would make 6 + 246 + 4 = 256 bytes, one over the
        // limit, so the cut name ends at 253.
        const QString chinese300 = QString(300, QChar(0x9752)); // 青, three bytes each
        QTest::newRow("slash and NUL") << QStringLiteral("QZ2014a/b") + QChar(0) + QStringLiteral("c.mdb")
                                       << QStringLiteral("QZ2014a_b_c.mdb");
        QTest::newRow("dots stay") << QStringLiteral("单位..名") << QStringLiteral("单位..名");
        // Each control character becomes one underscore. The escape \x7f ends where it does
        // because 署 is no hex digit; a letter from a to f after it would be read as part of the
        // number.
        QTest::newRow("newline, tab, DEL") << QStringLiteral("QZ2014青\n禾\t分\x7f署.mdb")
                                           << QStringLiteral("QZ2014青_禾_分_署.mdb");
        // 81 characters (243 bytes) fit beside the 10 bytes of "QZ2014" and ".mdb".
        QTest::newRow("cut in the unit's part") << QStringLiteral("QZ2014") + chinese300 + QStringLiteral(".mdb")
                                                << QStringLiteral("QZ2014") + QString(81, QChar(0x9752)) + QStringLiteral(".mdb");
        // 6 + 245 + 4 bytes fill the limit exactly, so nothing is cut. With one letter more, in
        // the next row, the last letter before the extension goes and ".mdb" stays.
        QTest::newRow("exactly 255 bytes") << QStringLiteral("QZ2014") + QString(245, u'a') + QStringLiteral(".mdb")
                                           << QStringLiteral("QZ2014") + QString(245, u'a') + QStringLiteral(".mdb");
        QTest::newRow("256 bytes") << QStringLiteral("QZ2014") + QString(246, u'a') + QStringLiteral(".mdb")
                                   << QStringLiteral("QZ2014") + QString(245, u'a') + QStringLiteral(".mdb");
        // A four-byte character is never split: 6 + 244 + 4 + 4 bytes leave the 244 letters.
        QTest::newRow("whole characters") << QStringLiteral("QZ2014") + QString(244, u'a') + QStringLiteral("😀.mdb")
                                          << QStringLiteral("QZ2014") + QString(244, u'a') + QStringLiteral(".mdb");
    }
    void fileNameCleaner()
    {
        QFETCH(QString, name);
        QFETCH(QString, cleaned);
        QCOMPARE(FileNames::clean(name), cleaned);
        // The limit counts UTF-8 bytes, not characters, so the result has to be encoded before it
        // is measured.
        QVERIFY(FileNames::clean(name).toUtf8().size() <= FileNames::maxNameBytes);
    }
};

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
