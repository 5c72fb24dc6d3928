/*
 * Runs YearImportCheck::prove() against real SQLite files and compares the text of the QzError it
 * throws; when nothing is thrown the text stays empty, which stands for acceptance. Most tests
 * start from a fresh writable copy of the template database and alter it with SQL before the
 * check, while one fills and saves the entry grids and checks the database they wrote. The two
 * larger tests are driven by tables of rows, each pairing a change with a fragment of the expected
 * message. Files are made anew for each row, so no change carries over to the next.
 */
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
    // The table must be known to TableSchema, since the result of find() is used without a test.
    // Callers edit the returned text with replace(), so they depend on its exact spelling: one
    // blank between name and type, and ");" with a line break at the end when no options are
    // given.
    QStringList columns;
    for (const ColumnMetadata &c : TableSchema::find(table)->columns())
        columns << c.name + u' ' + (c.kind == kind ? type : c.sqlType());
    // The three texts are filled in by one arg() call, so a percent sign inside a column list
    // would not be taken for a placeholder. Dropping the table also drops its records: a row that
    // needs data afterwards has to insert it, as an update would find nothing.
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
    // Members are initialised in the order they are declared, so this has to stay below m_inst for
    // the template's path to be asked for only once the test installation exists.
    const QString m_template = ProgramFolder::templateDatabase();

    // A writable copy of the template in the folder.
    QString templateCopy(const QTemporaryDir &dir) const
    {
        const QString path = dir.filePath("QZ2015.mdb");
        // A copy takes over the permissions of its source, so the owner's write permission is set
        // explicitly before SQL is run on it. The path is returned whether or not the copy
        // succeeded; prove() and manyFindings() then check that the file exists.
        if (QFile::copy(m_template, path))
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

private slots:
    // Qt Test pairs this with prove() by name and runs prove() once for each row added here.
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
        // The row above passes with 92233720368547 and this one fails with 0.5 more, so together
        // they hold the limit to within half a unit.
        QTest::newRow("half a unit past the largest amount")
            << "update tbl1 set E0 = 92233720368547.5;" << "表一 行次2（现金） 年初数（栏次1）：值“92233720368547.5”超出单元格能容纳的范围（tbl1.E0）";

        // What the window and the audit would read as two figures: a text or blob among amounts.
        QTest::newRow("an amount stored as a text")
            << "insert into tbl4 (nLineID, sProjectID, dPlanPay) values (3, 'P3', '1,234.50');"
            << "表四 行次3（项目号“P3”） 经费计划数（栏次7）：值“1,234.50”是文字而不是数字（tbl4.dPlanPay）";
        // SQLite converts a text that reads as a number when it is stored in a numeric column, so
        // these rows need texts it cannot convert: the comma keeps '1,234.50' a text, and '两' is
        // no numeral to it.
        QTest::newRow("a count stored as a text") << lines + "update tbl3 set nExpertNumber = '两' where nLineID = 3;"
                                                  << "专家人次（栏次5）：值“两”是文字而不是数字（tbl3.nExpertNumber）";
        // The message shows the blob's bytes as 12, a valid figure, so the refusal comes from how
        // the value is stored and not from what it reads as.
        QTest::newRow("an amount stored as a blob") << "update tbl1 set E1 = x'3132';"
                                                    << "表一 行次3（银行存款） 年初数（栏次1）：值“12”是二进制数据而不是数字（tbl1.E1）";
        // Texts: a blob reads otherwise in every statement, and a sheet cell keeps no more than its editor takes.
        QTest::newRow("a project ID stored as a blob")
            << lines + "update tbl3 set sProjectID = x'5031' where nLineID = 3;"
            << "表三 行次3 项目号：值“P1”是二进制数据而不是文字（tbl3.sProjectID）";
        // hex() writes two zeros for each zero byte and replace() turns each pair into one
        // character, so zeroblob(32767) yields exactly 32767 characters, the longest text
        // accepted. The next row does the same with 40000.
        QTest::newRow("a text of 32,767 characters") << lines + "update tbl3 set sProjectName = "
                                                                "replace(hex(zeroblob(32767)), '00', '长') where nLineID = 3;"
                                                     << "";
        QTest::newRow("a text of 40,000 characters")
            << lines + "update tbl3 set sProjectName = replace(hex(zeroblob(40000)), '00', '长') where nLineID = 3;"
            << "表三 行次3（项目号“P1”） 项目名称（栏次1）：值“长长长长长长长长长长长长长长长长长长长长长长长长…”有 40000 个字符，"
               "超过单元格能容纳的 32767 个字符（tbl3.sProjectName）";
        // What no save of the table could store: its sums.
        QTest::newRow("two lines whose sum no amount holds")
            << lines + "insert into tbl3 (nLineID, sProjectID, dExpertPay) values (4, 'P2', 92233720368547);\n"
                       "insert into tbl3 (nLineID, sProjectID, dExpertPay) values (5, 'P3', 92233720368547);"
            << "表三 行次2（合计） 专家工薪（栏次8）：按文件中的数据计算超出金额能容纳的范围，不能保存（tbl3.dExpertPay）";
        // Each amount fits a cell by itself; only 92233720368547 + 1 across the line goes over.
        // The expected fragment stops before the column number, leaving that open.
        QTest::newRow("a line whose total no amount holds")
            << lines + "update tbl3 set dExpertPay = 92233720368547, dIntViaticum = 1 where nLineID = 3;"
            << "表三 行次3（项目号“P1”） 合计（栏次";
        // The total is 1234.5 + 46116860184273 - 46116860184273 = 1234.5, and the running sums
        // stay within the limit too, so large amounts of opposite sign are no reason to refuse.
        QTest::newRow("sums that an amount holds")
            << lines + "insert into tbl3 (nLineID, sProjectID, dExpertPay) values (4, 'P2', 46116860184273);\n"
                       "insert into tbl3 (nLineID, sProjectID, dExpertPay) values (5, 'P3', -46116860184273);"
            << "";
        // A table whose statement a save could run into.
        QTest::newRow("a column that may not be empty")
            << recreated("tbl3", ColumnKind::Text, "TEXT").replace("sOrganizeExpert TEXT", "sOrganizeExpert TEXT NOT NULL")
            << "表结构与年度数据库的模板不符：表三（tbl3.sOrganizeExpert） 不允许为空（NOT NULL）";
        // replace() does nothing when its text is not found, so a renamed column would leave the
        // table without a default and the row would fail for want of a refusal.
        QTest::newRow("a default") << recreated("tbl3", ColumnKind::Money, "REAL").replace("dTotal REAL", "dTotal REAL default 'x'")
                                   << "（tbl3.dTotal） 带默认值 'x'";
        // Only the closing bracket of the create statement matches, because the drop statement
        // before it ends without a bracket. The constraint thus lands after the last column.
        QTest::newRow("a check") << recreated("tbl6", ColumnKind::Money, "REAL").replace(");\n", ", check (dPlanMoney > 0));\n")
                                 << "表六（tbl6） 的定义带有约束或排序规则（CHECK）";
        // The type is put into the statement as it stands, so whatever follows the type name
        // applies to every text column of the table.
        QTest::newRow("a collation") << recreated("tbl8", ColumnKind::Text, "TEXT collate nocase")
                                     << "表九（tbl8） 的定义带有约束或排序规则（COLLATE）";
        QTest::newRow("a unique index") << "create unique index ix on tbl3 (sProjectID);" << "表三（tbl3） 带有唯一索引 ix";
        // Inside a quoted name or a comment these words have no force in SQL. A plain text search
        // of the table's definition would refuse this harmless file.
        QTest::newRow("words of constraints in a quoted name and a comment")
            << "alter table tbl3 add column \"not null check\" TEXT /* unique */;" << "";
        QTest::newRow("the texts of the type check")
            << recreated("tbl3", ColumnKind::Money, "TEXT")
            << "字段类型不符：表三 专家工薪（栏次8）（tbl3.dExpertPay） 为 TEXT（应为 REAL）";
        // Written out by hand because the key spans two columns, which recreated() cannot express.
        QTest::newRow("an auxiliary table without rowid")
            << "drop table tblColWidth;\ncreate table tblColWidth (bytTableID INTEGER, bytColID INTEGER, lngColWidth INTEGER, "
               "primary key (bytTableID, bytColID)) without rowid;"
            << "数据表 列宽表（tblColWidth） 不是带行号（rowid）的普通表";
        QTest::newRow("an amount in words")
            << lines + "insert into tbl3 (nLineID, sProjectID, dIntViaticum) values (4, 'P4', '十二元');"
            << "表三 行次4（项目号“P4”） 国际旅费（栏次9）：值“十二元”是文字而不是数字（tbl3.dIntViaticum）";
        // The columns the start adds, where the start adds them.
        QTest::newRow("without a column the start adds") << "alter table tbl5 drop column dExpertPocketMoney;" << "";
        // The row above lacks the same column and passes; the only difference here is the emptied
        // tblOptions, so that record decides whether a missing column is tolerated.
        QTest::newRow("without a column the start adds, no options row")
            << "delete from tblOptions;\nalter table tbl5 drop column dExpertPocketMoney;"
            << "不是完整的年度数据库：缺少字段 表五 专家零用费";
        QTest::newRow("without a column the start adds, old-version data")
            << "update tblOptions set nYear = '2002';\nalter table tbl3 drop column ddateNum;"
            << "（tbl3.ddateNum）（老版本数据，程序启动时不会为它补充这些字段）";
        // Shows that the missing options record is not a finding in itself, only in combination
        // with a missing column.
        QTest::newRow("no options row with every column") << "delete from tblOptions;" << "";

        QTest::newRow("one line numbered 300000000")
            << lines + "insert into tbl3 (nLineID, sProjectID) values (300000000, 'P2');"
            << "表三 行次“300000000”：行次不是 65535 以内的整数（tbl3.nLineID）";
        QTest::newRow("a line past the last") << "insert into tbl8 (nLineID, sName1) values (65536, 'A');"
                                              << "行次“65536”：行次不是 65535 以内的整数（tbl8.nLineID）";
        QTest::newRow("a line number that is no number")
            << "insert into tbl6 (nLineID, sProjectID) values ('3a', 'P');" << "表六 行次“3a”：行次不是";
        // The new table is empty, so the amount is inserted rather than updated. It is also too
        // large for a cell, but the expected fragment is the one about the column's type.
        QTest::newRow("amount columns declared INTEGER holding 10^15")
            << recreated("tbl1", ColumnKind::Money, "INTEGER")
                   + "insert into tbl1 (nLineID, E0) values (1, 1000000000000000);"
            << "字段类型不符：表一 行次2（现金） 年初数（栏次1）（tbl1.E0） 为 INTEGER（应为 REAL）";
        QTest::newRow("an amount beyond a cell") << "update tbl1 set E3 = 1e15;"
                                                 << "表一 行次2（现金） 年末数（栏次2）：值“1000000000000000”超出单元格能容纳的范围（tbl1.E3）";
        // 9e999 is beyond the range of a double, so SQLite stores infinity.
        QTest::newRow("an infinite amount") << "update tbl2 set A0 = 9e999;" << "表二 行次1（一、上年拨入经费结转） 金额：值“inf”超出单元格能容纳的范围（tbl2.A0）";
        QTest::newRow("a count beyond a cell")
            << lines + "update tbl3 set nExpertNumber = 1000000000000000 where nLineID = 3;"
            << "表三 行次3（项目号“P1”） 专家人次（栏次5）：值“1000000000000000”超出单元格能容纳的范围（tbl3.nExpertNumber）";
        // SQLite allows WITHOUT ROWID only on a table with a primary key, so the key is slipped in
        // through the type. Two columns of this kind would give two primary keys, which SQLite
        // rejects, so this works only for tables with a single integer column.
        QTest::newRow("tblUnitInfo without rowid")
            << recreated("tblUnitInfo", ColumnKind::Integer, "INTEGER primary key", " without rowid")
            << "数据表 单位信息表（tblUnitInfo） 不是带行号（rowid）的普通表";
        QTest::newRow("tbl1 without rowid")
            << recreated("tbl1", ColumnKind::Integer, "INTEGER primary key", " without rowid")
            << "数据表 表一（tbl1） 不是带行号（rowid）的普通表";
        QTest::newRow("a date column holding soon") << lines + "update tbl3 set dateEnd = 'soon' where nLineID = 3;"
                                                    << "表三 行次3（项目号“P1”） 专家来华起止时间（栏次3）：值“soon”不是日期（tbl3.dateEnd）";
        // Dates, days and counts in the one form the save writes: the audit's date arithmetic and sums read no other.
        QTest::newRow("a date with slashes") << lines + "update tbl3 set dateBegin = '2015/03/11' where nLineID = 3;"
                                             << "值“2015/03/11”不是程序保存的日期形式，程序会存为“2015-03-11”（tbl3.dateBegin）";
        QTest::newRow("a date with a time of day")
            << lines + "update tbl3 set dateBegin = '2015-03-11 08:30:00' where nLineID = 3;"
            << "值“2015-03-11 08:30:00”不是程序保存的日期形式，程序会存为“2015-03-11”（tbl3.dateBegin）";
        QTest::newRow("a date after a blank") << lines + "update tbl3 set dateBegin = ' 2015-03-11' where nLineID = 3;"
                                              << "值“ 2015-03-11”不是程序保存的日期形式，程序会存为“2015-03-11”（tbl3.dateBegin）";
        // A date in the saved form passes even when it is the one that stands for no date.
        QTest::newRow("the empty date as the save writes it")
            << lines + "update tbl3 set dateBegin = '1900-01-01' where nLineID = 3;" << "";
        // 2.5 becoming 3 rules out both cutting off the fraction and rounding halves to even; the
        // next row, 1.25 becoming 1, rules out always rounding up.
        QTest::newRow("days with a fraction") << lines + "update tbl3 set ddateNum = 2.5 where nLineID = 3;"
                                              << "值“2.5”不是整数，程序会存为“3”（tbl3.ddateNum）";
        QTest::newRow("a count with a fraction") << lines + "update tbl3 set nExpertNumber = 1.25 where nLineID = 3;"
                                                 << "值“1.25”不是整数，程序会存为“1”（tbl3.nExpertNumber）";
        // The table is emptied first so that the inserted record is the first one, which is how
        // the message identifies it.
        QTest::newRow("a report date that is none")
            << "delete from tblUnitInfo;\ninsert into tblUnitInfo (ID, sUnitID, dateReportDate) values (1, 'U', 'x');"
            << "单位信息表 第 1 条记录：值“x”不是日期（tblUnitInfo.dateReportDate）";
        QTest::newRow("a bracket in an amount of 表七")
            << "insert into tbl10 (nLineID, sProjectID, dPlanPay) values (3, 'P', '(');"
            << "表七 行次3（项目号“P”） 经费计划数（栏次8）：值“(”是文字而不是数字（tbl10.dPlanPay）";
    }
    void prove()
    {
        QFETCH(QString, change);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = templateCopy(dir);
        QVERIFY(QFileInfo::exists(path));
        // The row for the untouched template has no SQL to run.
        if (!change.isEmpty())
            TestInstallation::runSql(path, change);
        QString message;
        try {
            // The file opened and the path given for messages differ on purpose, so the test can
            // tell that the user is shown the outside file's path and not that of the working
            // copy.
            YearImportCheck::prove(path, "2015", "/media/u/QZ2015.mdb");
        } catch (const QzError &e) {
            message = e.text();
        }
        // A refusal where none is expected fails here with its full text, so the cause can be read
        // from the test log.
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
        // Yields one record for each number from 2 to last inclusive: the recursion adds i + 1
        // only while i is below last. The total line, number 2, is therefore among them.
        const auto numbered = [](int last) {
            return QStringLiteral("with recursive n(i) as (select 2 union all select i + 1 from n where i < %1) "
                                  "select i, 'P' from n").arg(last);
        };
        QTest::newRow("every line a table holds") << "tbl3" << numbered(65535) << "";
        QTest::newRow("70,000 lines in tbl8") << "tbl8" << numbered(70001)
                                              << "表九（tbl8）最多能容纳 65533 行，现有 69999 行";
        // Each number once, none below the total line: the window would move such a line, every statement reads
        // it at its stored number.
        QTest::newRow("lines 65535 and 0") << "tbl3" << "select 65535, 'P' union all select 0, 'Q'"
                                           << "表三 行次“0”：行次小于合计行的行次 2（tbl3.nLineID）";
        QTest::newRow("line 65535 twice") << "tbl10" << "select 65535, 'P' union all select 65535, 'Q'"
                                          << "表七 行次“65535”：行次重复（tbl10.nLineID）";
        // The total line's number is subject to the same rule: a second record with number 2 is a
        // duplicate, not another total.
        QTest::newRow("two records numbered 2") << "tbl3" << "select 2, '合计' union all select 2, 'P'"
                                                << "表三 行次“2”：行次重复（tbl3.nLineID）";
    }
    // A list table's lines must all find a place within the table as the entry window's load places them.
    void linesATableHolds()
    {
        QFETCH(QString, table);
        QFETCH(QString, lines);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = templateCopy(dir);
        // The table is emptied first so that only the row's own records count. tbl8 takes the text
        // in sName1, where the other tables here use sProjectID.
        TestInstallation::runSql(path, QStringLiteral("delete from %1;\ninsert into %1 (nLineID, %2) %3;")
                                           .arg(table, table == "tbl8" ? "sName1" : "sProjectID", lines));
        QString message;
        try {
            YearImportCheck::prove(path, "2015", path);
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
        // Arguments are column, then row. The amount is entered with thousands separators, so the
        // later check also shows that the save did not store it as such a text.
        f.grid(0).setCellText(2, 3, "99,999,999,999.99");
        for (const char *table : {"tbl3", "tbl4", "tbl5", "tbl6", "tbl7", "tbl8", "tbl10"}) {
            const int tab = EntryTableFixture::tabOf(table);
            // Two lines are added so that the sums over lines are tested as well: 99999999999
            // twice is 199999999998, far below the 92233720368547 a cell can hold.
            f.tables->appendLine(tab);
            f.tables->appendLine(tab);
            ReportGridModel &grid = f.grid(tab);
            // Only the last two rows are filled. The editor is asked for cell by cell and decides
            // what is entered; cells that are not editable, or have another kind of editor, are
            // left alone.
            for (int c = 1; c < grid.columnCount(); ++c)
                for (int r = grid.rowCount() - 2; r < grid.rowCount(); ++r)
                    if (const CellEditor editor = grid.cellEditor(c, r); editor.editable && editor.kind == edDateEdit)
                        grid.setCellText(c, r, "2015-12-31");
                    else if (editor.editable && (editor.kind == edFloatEditBtn || editor.kind == edNumeric))
                        grid.setCellText(c, r, "99999999999");
        }
        // The check reads the file, so the grids have to be saved first; a failed save ends the
        // test with its own message.
        const EntryOutcome saved = f.tables->saveAll({});
        QVERIFY2(saved.ok, qPrintable(saved.message));
        QString message;
        try {
            YearImportCheck::prove(f.yearDatabase(), "2015", f.yearDatabase());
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
            YearImportCheck::prove(path, "2015", path);
        } catch (const QzError &e) {
            message = e.text();
        }
        // Three of the five findings are spelled out; the other two show only in the closing
        // count.
        QCOMPARE(message.count(QStringLiteral("不是日期")), 3);
        QVERIFY2(message.endsWith(QStringLiteral("……共 5 处")), qPrintable(message));
    }
};

// Runs the tests without a GUI application. The include after it is needed because the class with
// Q_OBJECT is defined in this source file, so its generated code has to be compiled here.
QTEST_GUILESS_MAIN(TestYearImportCheck)
#include "tst_year_import_check.moc"
