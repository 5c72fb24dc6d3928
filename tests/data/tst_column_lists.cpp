/*
 * Checks the comma-separated column lists that ColumnList builds from the schema: whole tables,
 * tables without some columns, spans and a few fixed records. The first table compares the text
 * exactly, so order and the lack of blanks count; the second expects a QzError for names or spans
 * the schema cannot serve.
 */
#include "core/common/QzError.h"
#include "core/data/ColumnList.h"

#include <QtTest>
#include <functional>

// Data columns pass through Qt's meta-type system, so the function type is declared to it for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(std::function<QString()>)

class TestColumnLists : public QObject
{
    Q_OBJECT
private slots:
    // The lists follow the schema's storing order, which is not the order of the numbers (tbl9's E34 stands
    // after E16).
    void lists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every column") << ColumnList::of("tbl7")
                                      << "nLineID,sProjectID,sProjectName,sUnitName,dYearBeginMoney,dYearEndMoney";
        QTest::newRow("all but some") << ColumnList::except("tbl7", {"sProjectName", "dYearBeginMoney"})
                                      << "nLineID,sProjectID,sUnitName,dYearEndMoney";
        // Both ends are included, and E34 comes along because it is stored between them.
        QTest::newRow("a span") << ColumnList::span("tbl9", "E15", "E18") << "E15,E16,E34,E17,E18";
        QTest::newRow("a span of one") << ColumnList::span("tbl2", "A5", "A5") << "A5";
        QTest::newRow("表一's record")
            << ColumnList::tbl1Record()
            << "E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,E14,E15,A0,A1,A2,A3,A4,A5,A6,A7,A8,A9";
        QTest::newRow("表二's common lines")
            << ColumnList::tbl2CommonRecord() << "E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,A0,A1,A2,A3,A4,A5";
        QTest::newRow("表四's old plan") << ColumnList::legacyPlan("tbl4") << "dAgencyService";
        QTest::newRow("表五's old plan") << ColumnList::legacyPlan("tbl5") << "dOfferupEnc";
        // The list runs from E16 straight to E17, so unlike a span it leaves out E34.
        QTest::newRow("tbl9 to E33")
            << ColumnList::tbl9ToE33()
            << "nLineID,E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,E14,E15,E16,"
               "E17,E18,E19,E20,E21,E22,E23,E24,E25,E26,E27,E28,E29,E30,E31,E32,E33";
    }
    void lists()
    {
        QFETCH(QString, list);
        QFETCH(QString, expected);
        QCOMPARE(list, expected);
    }

    // A name the schema lacks is a fault of the program, not an empty list or a select that fails later.
    void unknownNamesThrow_data()
    {
        QTest::addColumn<std::function<QString()>>("list");
        // The rows hold functions, not finished lists: a direct call would throw while the table
        // is being filled, outside the check that expects it.
        QTest::newRow("table") << std::function<QString()>([] { return ColumnList::of("tblNone"); });
        QTest::newRow("left out") << std::function<QString()>([] { return ColumnList::except("tbl7", {"E0"}); });
        QTest::newRow("span start") << std::function<QString()>([] { return ColumnList::span("tbl2", "E99", "A0"); });
        QTest::newRow("no old plan") << std::function<QString()>([] { return ColumnList::legacyPlan("tbl3"); });
        // Both names exist in tbl2, but A0 is stored after E0, so the span would run backwards.
        QTest::newRow("span reversed") << std::function<QString()>([] { return ColumnList::span("tbl2", "A0", "E0"); });
    }
    void unknownNamesThrow()
    {
        QFETCH(std::function<QString()>, list);
        QVERIFY_THROWS_EXCEPTION(QzError, list());
    }
};

QTEST_GUILESS_MAIN(TestColumnLists)
#include "tst_column_lists.moc"
