#include "core/common/QzError.h"
#include "core/data/ProgramFolder.h"
#include "core/data/TableSchema.h"
#include "core/frame/YearImportCheck.h"
#include "support/EntryTableFixture.h"
#include "support/TestInstallation.h"

#include <QtTest>

namespace {
// The statement that makes the table as the template has it, with every column of one kind declared as another
// type and the table's options after it.
QString recreated(const QString &table, ColumnKind kind, const QString &type, const QString &options = {})
{
    QStringList columns;
    for (const ColumnMetadata &c : TableSchema::find(table)->columns())
        columns << c.name + u' ' + (c.kind == kind ? type : c.sqlType());
    return QStringLiteral("drop table %1;\ncreate table %1 (%2)%3;\n").arg(table, columns.join(u','), options);
}
} // namespace

// The check every year database from outside meets before it replaces a year's: a file the program made passes,
// and a file holding what a window or reader of the year cannot take is refused, the message naming the table,
// the line and the column.
class TestYearImportCheck : public QObject
{
    Q_OBJECT

    TestInstallation m_inst;
    const QString m_template = ProgramFolder::templateDatabase();

    // A writable copy of the template in the folder.
    QString templateCopy(const QTemporaryDir &dir) const
    {
        const QString path = dir.filePath("QZ2015.mdb");
        if (QFile::copy(m_template, path))
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

private slots:
    void prove_data()
    {
        QTest::addColumn<QString>("change"); // SQL run on a copy of the template
        QTest::addColumn<QString>("refusal"); // a part of the message; empty: accepted
        const QString lines = "insert into tbl3 (nLineID, sProjectID) values (2, '合计');\n"
                              "insert into tbl3 (nLineID, sProjectID, dateBegin, nExpertNumber, dExpertPay) "
                              "values (3, 'P1', '2015-03-01', 2, 1234.5);\n";
        QTest::newRow("the template") << "" << "";
        QTest::newRow("lines as the program saves them") << lines << "";
        QTest::newRow("the last line a table holds")
            << "insert into tbl10 (nLineID, sProjectID) values (65535, 'P');" << "";
        QTest::newRow("the largest amount a cell holds")
            << "update tbl1 set E0 = 92233720368547, A9 = -92233720368547;" << "";
        QTest::newRow("half a unit past the largest amount")
            << "update tbl1 set E0 = 92233720368547.5;" << "的字段 E0：值“92233720368547.5”超出单元格能容纳的范围";
        QTest::newRow("an amount typed as text") << "update tbl1 set E1 = '1,234.50';" << "";

        QTest::newRow("one line numbered 300000000")
            << lines + "insert into tbl3 (nLineID, sProjectID) values (300000000, 'P2');"
            << "数据表 tbl3 行号 “300000000”：行号不是 65535 以内的整数";
        QTest::newRow("a line past the last") << "insert into tbl8 (nLineID, sName1) values (65536, 'A');"
                                              << "数据表 tbl8 行号 “65536”：行号不是 65535 以内的整数";
        QTest::newRow("a line number that is no number")
            << "insert into tbl6 (nLineID, sProjectID) values ('3a', 'P');" << "数据表 tbl6 行号 “3a”：行号不是";
        QTest::newRow("amount columns declared INTEGER holding 10^15")
            << recreated("tbl1", ColumnKind::Money, "INTEGER")
                   + "insert into tbl1 (nLineID, E0) values (1, 1000000000000000);"
            << "tbl1.E0 为 INTEGER（应为 REAL）";
        QTest::newRow("an amount beyond a cell") << "update tbl1 set E3 = 1e15;"
                                                 << "数据表 tbl1 行号 “1” 的字段 E3：值“1e+15”超出单元格能容纳的范围";
        QTest::newRow("an infinite amount") << "update tbl2 set A0 = 9e999;" << "的字段 A0：值“inf”超出单元格能容纳的范围";
        QTest::newRow("a count beyond a cell")
            << lines + "update tbl3 set nExpertNumber = 1000000000000000 where nLineID = 3;"
            << "数据表 tbl3 行号 “3” 的字段 nExpertNumber：值“1000000000000000”超出单元格能容纳的范围";
        QTest::newRow("tblUnitInfo without rowid")
            << recreated("tblUnitInfo", ColumnKind::Integer, "INTEGER primary key", " without rowid")
            << "数据表 tblUnitInfo 不是带行号（rowid）的普通表";
        QTest::newRow("tbl1 without rowid")
            << recreated("tbl1", ColumnKind::Integer, "INTEGER primary key", " without rowid")
            << "数据表 tbl1 不是带行号（rowid）的普通表";
        QTest::newRow("a date column holding soon") << lines + "update tbl3 set dateEnd = 'soon' where nLineID = 3;"
                                                    << "数据表 tbl3 行号 “3” 的字段 dateEnd：值“soon”不是日期";
        QTest::newRow("a report date that is none")
            << "delete from tblUnitInfo;\ninsert into tblUnitInfo (ID, sUnitID, dateReportDate) values (1, 'U', 'x');"
            << "数据表 tblUnitInfo 第 1 条记录 的字段 dateReportDate：值“x”不是日期";
        QTest::newRow("a bracket in an amount of 表七")
            << "insert into tbl10 (nLineID, sProjectID, dPlanPay) values (3, 'P', '(');"
            << "数据表 tbl10 行号 “3” 的字段 dPlanPay：值“(”不是数字";
    }
    void prove()
    {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = templateCopy(dir);
        QVERIFY(QFileInfo::exists(path));
        if (!change.isEmpty())
            TestInstallation::runSql(path, change);
        QString message;
        try {
            YearImportCheck::prove(path, "/media/u/QZ2015.mdb");
        } catch (const QzError &e) {
            message = e.text();
        }
        if (refusal.isEmpty()) {
            QCOMPARE(message, QString());
            return;
        }
        QVERIFY2(message.startsWith(QStringLiteral("文件 /media/u/QZ2015.mdb ")) && message.contains(refusal),
                 qPrintable(message));
    }

    void linesATableHolds_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("lines");   // a select of nLineID and a text, the table's records
        QTest::addColumn<QString>("refusal"); // a part of the message; empty: accepted
        const auto numbered = [](int last) {
            return QStringLiteral("with recursive n(i) as (select 2 union all select i + 1 from n where i < %1) "
                                  "select i, 'P' from n").arg(last);
        };
        QTest::newRow("every line a table holds") << "tbl3" << numbered(65535) << "";
        QTest::newRow("70,000 lines in tbl8") << "tbl8" << numbered(70001)
                                              << "数据表 tbl8 有 70000 行（含合计行），超过表中能容纳的 65534 行";
        QTest::newRow("lines 65535 and 0") << "tbl3" << "select 65535, 'P' union all select 0, 'Q'"
                                           << "数据表 tbl3 有行号重复或小于 2 的行，排到表末后行号到 65536，超过 65535";
        QTest::newRow("lines 65534 and 0, placed at 65535")
            << "tbl3" << "select 65534, 'P' union all select 0, 'Q'" << "";
        QTest::newRow("line 65535 twice") << "tbl10" << "select 65535, 'P' union all select 65535, 'Q'"
                                          << "数据表 tbl10 有行号重复或小于 2 的行，排到表末后行号到 65536";
    }
    // A list table's lines must all find a place within the table as the entry window's load places them.
    void linesATableHolds()
    {
        QFETCH(QString, table);
        QFETCH(QString, lines);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = templateCopy(dir);
        TestInstallation::runSql(path, QStringLiteral("delete from %1;\ninsert into %1 (nLineID, %2) %3;")
                                           .arg(table, table == "tbl8" ? "sName1" : "sProjectID", lines));
        QString message;
        try {
            YearImportCheck::prove(path, path);
        } catch (const QzError &e) {
            message = e.text();
        }
        if (refusal.isEmpty())
            QCOMPARE(message, QString());
        else
            QVERIFY2(message.contains(refusal), qPrintable(message));
    }

    // What the entry window saves, at the largest figures a cell takes, passes.
    void aYearTheProgramSaved()
    {
        EntryTableFixture f;
        QVERIFY(f.tables->loadAll({}).ok);
        f.grid(0).setCellText(2, 3, "99,999,999,999.99");
        for (const char *table : {"tbl3", "tbl4", "tbl5", "tbl6", "tbl7", "tbl8", "tbl10"}) {
            const int tab = EntryTableFixture::tabOf(table);
            f.tables->appendLine(tab);
            f.tables->appendLine(tab);
            ReportGridModel &grid = f.grid(tab);
            for (int c = 1; c < grid.columnCount(); ++c)
                for (int r = grid.rowCount() - 2; r < grid.rowCount(); ++r)
                    if (const CellEditor editor = grid.cellEditor(c, r); editor.editable && editor.kind == edDateEdit)
                        grid.setCellText(c, r, "2015-12-31");
                    else if (editor.editable && (editor.kind == edFloatEditBtn || editor.kind == edNumeric))
                        grid.setCellText(c, r, "99999999999");
        }
        const EntryOutcome saved = f.tables->saveAll({});
        QVERIFY2(saved.ok, qPrintable(saved.message));
        QString message;
        try {
            YearImportCheck::prove(f.yearDatabase(), f.yearDatabase());
        } catch (const QzError &e) {
            message = e.text();
        }
        QCOMPARE(message, QString());
    }

    // Every finding is counted, the first few named.
    void manyFindings()
    {
        QTemporaryDir dir;
        const QString path = templateCopy(dir);
        QVERIFY(QFileInfo::exists(path));
        QString sql;
        for (int i = 0; i < 5; ++i)
            sql += QStringLiteral("insert into tbl4 (nLineID, sProjectID, dateBegin) values (%1, 'P', 'soon');\n").arg(3 + i);
        TestInstallation::runSql(path, sql);
        QString message;
        try {
            YearImportCheck::prove(path, path);
        } catch (const QzError &e) {
            message = e.text();
        }
        QCOMPARE(message.count(QStringLiteral("不是日期")), 3);
        QVERIFY2(message.endsWith(QStringLiteral("……共 5 处")), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestYearImportCheck)
#include "tst_year_import_check.moc"
