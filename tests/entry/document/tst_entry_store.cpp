#include "core/common/QzError.h"
#include "core/data/ColumnAdditions.h"
#include "core/data/Query.h"
#include "core/data/ReportCatalog.h"
#include "core/data/YearBreakpoints.h"
#include "core/entry/ColumnWidths.h"
#include "core/entry/ListTableDescription.h"
#include "core/grid/ReportGridModel.h"
#include "core/entry/TableSaveError.h"
#include "core/entry/TableStore.h"
#include "support/CatalogLookup.h"
#include "support/EntryTableFixture.h"
#include "support/QueryRows.h"
#include "support/SmallDisk.h"

#include <QSqlRecord>
#include <QtTest>

namespace {

const ReportTable &tableOf(const char *dbTable)
{
    return *catalogTableStoredIn(ReportLayout::Layout2011, QString::fromLatin1(dbTable));
}

// 表十's first figure and its remark, in row 1 of a two-column grid.
const QList<StoredField> kFixedFields{{"E0", ColumnKind::Money, 1, 1}, {"E17", ColumnKind::Text, 2, 1}};
// 表六: project number, begin date and planned amount of each line.
const QList<StoredField> kListFields{{"sProjectID", ColumnKind::Text, 1},
                                     {"dateActualizeBegin", ColumnKind::Date, 2},
                                     {"dPlanMoney", ColumnKind::Money, 3}};

QString saveError(const std::function<void()> &save)
{
    try {
        save();
    } catch (const TableSaveError &e) {
        return e.text();
    }
    return {};
}

QStringList rowsOf(const FixtureYear &f, const QString &sql)
{
    return queryRows(f.year(), sql);
}

} // namespace

class TestEntryStore : public QObject
{
    Q_OBJECT
private slots:
    // The one record is updated in place, inserted when missing, and numbered 1 when it carried another line
    // number. A text that is no amount fails with the message of the statement it was meant for, the update
    // whenever the table has a record, and leaves the table as it was.
    void oneRecordTable_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QStringList>("afterSave");
        QTest::addColumn<QString>("failure");
        QTest::newRow("no record") << "" << QStringList{"1|1234.5|remark"} << "保存表10数据失败！";
        QTest::newRow("record 1") << "insert into tbl9 (nLineID, E0, E17) values (1, 7, 'old')"
                                  << QStringList{"1|1234.5|remark"} << "更新表10数据失败！";
        QTest::newRow("only record 5") << "insert into tbl9 (nLineID, E0, E17) values (5, 7, 'old')"
                                       << QStringList{"1|1234.5|remark"} << "更新表10数据失败！";
    }
    void oneRecordTable()
    {
        QFETCH(QString, existing);
        QFETCH(QStringList, afterSave);
        QFETCH(QString, failure);
        FixtureYear f;
        f.sql("delete from tbl9");
        if (!existing.isEmpty())
            f.sql(existing);
        const QStringList before = rowsOf(f, "select nLineID, E0, E17 from tbl9 order by nLineID");

        ReportGridModel grid;
        grid.setColumnCount(3);
        grid.setRowCount(2);
        grid.setCellText(1, 1, "abc");
        QCOMPARE(saveError([&] { TableStore::saveFixedForm(f.year(), tableOf("tbl9"), kFixedFields, grid); }), failure);
        QCOMPARE(rowsOf(f, "select nLineID, E0, E17 from tbl9 order by nLineID"), before);

        grid.setCellText(1, 1, "1,234.50");
        grid.setCellText(2, 1, "remark");
        TableStore::saveFixedForm(f.year(), tableOf("tbl9"), kFixedFields, grid);
        QCOMPARE(rowsOf(f, "select nLineID, E0, E17 from tbl9 order by nLineID"), afterSave);

        ReportGridModel loaded;
        TableStore::loadFixedForm(f.year(), "tbl9", kFixedFields, loaded);
        QCOMPARE(loaded.cellText(1, 1), "1,234.50");
        QCOMPARE(loaded.cellText(2, 1), "remark");
    }

    // Every line from the total line down is stored with its line number, empty lines too; loading puts each
    // record back in its row, zeros and empty dates as empty cells.
    void listTableRoundTrip_data()
    {
        QTest::addColumn<int>("totalRow");
        QTest::newRow("total line in row 2") << 2;
        QTest::newRow("表九's total line in row 3") << 3;
    }
    void listTableRoundTrip()
    {
        QFETCH(int, totalRow);
        FixtureYear f;
        f.sql("insert into tbl6 (nLineID, sProjectID) values (9, 'gone')");
        ReportGridModel grid;
        grid.setColumnCount(4);
        grid.setRowCount(totalRow + 4);
        grid.setCellText(1, totalRow, "合计");
        grid.setCellText(3, totalRow, "1,234.50");
        grid.setCellText(1, totalRow + 1, "P-1");
        grid.setCellText(2, totalRow + 1, "2015-03-01");
        grid.setCellText(3, totalRow + 1, "1234.5");
        grid.setCellText(1, totalRow + 3, "P-3");
        TableStore::replaceListTable(f.year(), tableOf("tbl6"), kListFields, totalRow, grid);
        QCOMPARE(rowsOf(f, "select nLineID, sProjectID, dateActualizeBegin, dPlanMoney from tbl6 order by nLineID"),
                 (QStringList{"2|合计|1900-01-01|1234.5", "3|P-1|2015-03-01|1234.5", "4||1900-01-01|0",
                              "5|P-3|1900-01-01|0"}));
        // An empty text cell is stored as an empty text, never as NULL, so a later "= ''" finds it.
        QCOMPARE(Query::scalar(f.year(), "select count(*) from tbl6 where sProjectID = ''").toInt(), 1);

        ReportGridModel loaded;
        loaded.setColumnCount(4);
        loaded.setRowCount(totalRow + 1);
        TableStore::loadListTable(f.year(), "tbl6", kListFields, totalRow - 2, loaded);
        QCOMPARE(loaded.rowCount(), totalRow + 4);
        for (int r = totalRow; r < loaded.rowCount(); ++r)
            for (int c = 1; c < 4; ++c)
                QCOMPARE(loaded.cellText(c, r), c == 3 && r == totalRow + 1 ? "1,234.50" : grid.cellText(c, r));
    }

    // Whatever line numbers a list table holds, every record is in the grid after loading (the first line 2 in the
    // total line, every other one in a data line, no header cell touched) and stored again by the next save.
    void listLinesWhateverTheirNumbers_data()
    {
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<QString>("textColumn"); // a stored text that names each record
        QTest::addColumn<int>("gridColumn");
        QTest::addColumn<QList<int>>("lineIds");
        const QList<std::pair<const char *, QList<int>>> sets{
            {"below the total line", {2, 3, 0, 1, -1}},
            {"repeats of 2 and of a data line", {2, 2, 3, 3, 5}},
            {"gaps", {2, 4, 7, 0}},
            {"only 1", {1}},
        };
        const QList<std::tuple<const char *, const char *, int>> tables{
            {"tbl3", "sProjectName", 2}, {"tbl7", "sProjectName", 2}, {"tbl8", "sReason1", 2},
            {"tbl10", "sProjectName", 2}};
        for (const auto &[table, column, gridColumn] : tables)
            for (const auto &[name, ids] : sets)
                QTest::addRow("%s, %s", table, name) << table << column << gridColumn << ids;
    }
    void listLinesWhateverTheirNumbers()
    {
        QFETCH(QString, dbTable);
        QFETCH(QString, textColumn);
        QFETCH(int, gridColumn);
        QFETCH(QList<int>, lineIds);
        EntryTableFixture f;
        ReportTableRoutines *routines = &f.routines(EntryTableFixture::tabOf(dbTable));
        ReportGridModel grid;
        routines->layout(grid);
        const int totalRow = routines->listDescription()->totalRow;
        QStringList headers;
        for (int r = 0; r < totalRow; ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                headers << grid.cellText(c, r);

        QStringList texts;
        QStringList totalTexts; // the records a total line can show
        for (int i = 0; i < lineIds.size(); ++i) {
            const QString text = QStringLiteral("L%1").arg(i);
            f.sql(QStringLiteral("insert into %1 (nLineID, %2) values (%3, '%4')")
                      .arg(dbTable, textColumn).arg(lineIds[i]).arg(text));
            texts << text;
            if (lineIds[i] == 2)
                totalTexts << text;
        }
        texts.sort();
        routines->load(grid);

        QStringList loadedHeaders;
        for (int r = 0; r < totalRow; ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                loadedHeaders << grid.cellText(c, r);
        QCOMPARE(loadedHeaders, headers);
        if (!totalTexts.isEmpty())
            QVERIFY(totalTexts.contains(grid.cellText(gridColumn, totalRow)));
        QStringList loaded;
        for (int r = totalRow; r < grid.rowCount(); ++r)
            if (grid.cellText(gridColumn, r).startsWith(QLatin1Char('L')))
                loaded << grid.cellText(gridColumn, r);
        loaded.sort();
        QCOMPARE(loaded, texts);
        // Each data line shows the 行次 the save gives it.
        for (int r = totalRow + 1; r < grid.rowCount(); ++r)
            if (!grid.cellText(gridColumn, r).isEmpty())
                QCOMPARE(grid.cellText(0, r), QString::number(r - totalRow + 2));

        routines->save(grid);
        QCOMPARE(rowsOf(f, QStringLiteral("select %1 from %2 where %1 like 'L%' order by %1").arg(textColumn, dbTable)),
                 texts);
        QCOMPARE(rowsOf(f, QStringLiteral("select count(distinct nLineID) = count(*), min(nLineID) from %1").arg(dbTable)),
                 QStringList{"1|2"});
    }

    // An unreadable cell and a refusing database both fail with the table's message; the database's refusal says
    // why.
    void listTableFailures_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("told");
        QTest::newRow("no date") << "" << "2015-13-45" << "保存表6数据失败！";
        QTest::newRow("refused insert")
            << "create trigger refuse before insert on tbl6 when new.nLineID = 3 begin select raise(abort, 'no'); end"
            << "2015-03-01" << "保存表6数据失败！\n数据库拒绝执行这次读写：数据库中的触发器拒绝了这些数据";
    }
    void listTableFailures()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, date);
        QFETCH(QString, told);
        FixtureYear f;
        if (!trigger.isEmpty())
            f.sql(trigger);
        ReportGridModel grid;
        grid.setColumnCount(4);
        grid.setRowCount(4);
        grid.setCellText(2, 3, date);
        QCOMPARE(saveError([&] { TableStore::replaceListTable(f.year(), tableOf("tbl6"), kListFields, 2, grid); }),
                 told);
    }

    // A stored value that no cell shows as it stands is named after the load with what its cell shows, which the
    // next save stores; once saved, the year loads without a word. Values that show as stored pass silently.
    void storedValuesShownOtherwise_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column"); // 表一's first amount, or a column of 表三's line 3
        QTest::addColumn<QString>("value");  // SQL
        QTest::addColumn<QString>("noted");  // the line of the note; empty: none
        const QString cash = QStringLiteral("表一 行次2（现金） 年初数（栏次1）：");
        const QString other = QStringLiteral("表三 行次3（项目号“P1”） 其他费用（栏次13）：");
        QTest::newRow("amount") << "tbl3" << "dOtherOutlay" << "1234.5" << "";
        QTest::newRow("amount as text")
            << "tbl3" << "dOtherOutlay" << "'1,234.50'"
            << other + "存储的值“1,234.50”是文字而不是数字，显示为“1,234.50”，再次保存时存入“1234.5”";
        QTest::newRow("amount as a blob") << "tbl3" << "dOtherOutlay" << "x'3132'"
                                          << other + "存储的值“12”是文字而不是数字，显示为“12.00”，再次保存时存入“12”";
        QTest::newRow("rounding noise of a sum") << "tbl3" << "dOtherOutlay" << "0.1 + 0.2" << "";
        QTest::newRow("largest amount a cell holds") << "tbl1" << "E0" << "92233720368547" << "";
        QTest::newRow("beyond it by its decimals")
            << "tbl1" << "E0" << "92233720368547.75"
            << cash + "存储的值“92233720368547.75”超出单元格能容纳的范围，显示为“99,999,999,999.99”，再次保存时存入“99999999999.99”";
        QTest::newRow("beyond what a cell holds")
            << "tbl1" << "E0" << "1e20"
            << cash + "存储的值“1e+20”超出单元格能容纳的范围，显示为“99,999,999,999.99”，再次保存时存入“99999999999.99”";
        QTest::newRow("list line beyond a cell")
            << "tbl3" << "dOtherOutlay" << "-1e16"
            << other + "存储的值“-1e+16”超出单元格能容纳的范围，显示为“-99,999,999,999.99”，再次保存时存入“-99999999999.99”";
        QTest::newRow("text in a money column") << "tbl3" << "dOtherOutlay" << "'abc'"
                                                << other + "存储的值“abc”是文字而不是数字，显示为空白，再次保存时存入“0”";
        QTest::newRow("NaN as text") << "tbl3" << "dOtherOutlay" << "'NaN'" << other + "存储的值“NaN”是文字而不是数字，显示为空白";
        QTest::newRow("infinity") << "tbl1" << "E0" << "9e999" << cash + "存储的值“inf”显示为空白，再次保存时存入“0”";
        QTest::newRow("more decimals than shown")
            << "tbl3" << "dOtherOutlay" << "1.2345" << other + "存储的值“1.2345”显示为“1.23”，再次保存时存入“1.23”";
        QTest::newRow("a count with decimals")
            << "tbl3" << "nExpertNumber" << "2.7"
            << QStringLiteral("表三 行次3（项目号“P1”） 专家人次（栏次5）：存储的值“2.7”显示为“3”，再次保存时存入“3”");
        QTest::newRow("a count rounded away from zero")
            << "tbl3" << "ddateNum" << "-0.5"
            << QStringLiteral("表三 行次3（项目号“P1”） 专家来天数（栏次4）：存储的值“-0.5”显示为“-1”，再次保存时存入“-1”");
        QTest::newRow("a whole count") << "tbl3" << "nExpertNumber" << "3" << "";
    }
    void storedValuesShownOtherwise()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(QString, noted);
        EntryTableFixture f;
        if (table == "tbl1") {
            f.sql("delete from tbl1");
            f.sql("insert into tbl1 (nLineID, " + column + ") values (1, " + value + ")");
        } else {
            f.sql("delete from tbl3");
            f.sql("insert into tbl3 (nLineID, sProjectID) values (2, '合计')");
            f.sql("insert into tbl3 (nLineID, sProjectID, " + column + ") values (3, 'P1', " + value + ")");
        }
        const EntryOutcome loaded = f.tables->loadAll({});
        QVERIFY(loaded.ok);
        if (noted.isEmpty()) {
            QCOMPARE(loaded.message, QString());
            return;
        }
        QVERIFY2(loaded.message.contains(noted), qPrintable(loaded.message));

        QVERIFY(f.tables->saveAll({}).ok);
        EntryTables again(f.year(), f.yearText, {});
        again.addColumnsAndLayOut();
        QCOMPARE(again.loadAll({}).message, QString());
    }

    // A message about one cell names it as the load notes do, by what the user sees: the table, the line's 行次 and
    // what names it, the column's heading and 栏次; never by the grid's own rows and columns. A save refused for
    // the cell, a recompute that cannot read it and an editor that cannot leave a count there say so alike.
    void messagesNameTheCellAsShown_data()
    {
        QTest::addColumn<QString>("how"); // save, recompute, or commit (an editor leaving the text)
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<int>("column"); // of the grid
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("told");
        const QString line13 = QStringLiteral("表三 行次13（项目号“P13”） ");
        QTest::newRow("save, list line") << "save" << "tbl3" << 14 << 13 << "-"
                                         << "保存表3数据失败！\n" + line13 + "城市间交通费（栏次12）：“-”不是数字";
        QTest::newRow("save, list count") << "save" << "tbl3" << 7 << 13 << "2.5"
                                          << "保存表3数据失败！\n" + line13 + "专家人次（栏次5）：“2.5”不是整数";
        QTest::newRow("save, form") << "save" << "tbl1" << 2 << 3 << "-"
                                    << QStringLiteral("更新表1数据失败！\n表一 行次2（现金） 年初数（栏次1）：“-”不是数字");
        QTest::newRow("save, date") << "save" << "tbl3" << 4 << 13 << "2015-02-30"
                                    << "保存表3数据失败！\n" + line13 + "专家来华起止时间（栏次3）：“2015-02-30”不是日期";
        QTest::newRow("recompute, list line") << "recompute" << "tbl3" << 14 << 13 << "12a"
                                              << line13 + "城市间交通费（栏次12）不是数字";
        QTest::newRow("recompute, form") << "recompute" << "tbl1" << 2 << 3 << "12a"
                                         << QStringLiteral("表一 行次2（现金） 年初数（栏次1）不是数字");
        QTest::newRow("commit, count") << "commit" << "tbl3" << 7 << 13 << "2.5"
                                       << line13 + "专家人次（栏次5）：“2.5”不是整数";
    }
    void messagesNameTheCellAsShown()
    {
        QFETCH(QString, how);
        QFETCH(QString, dbTable);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, told);
        EntryTableFixture f;
        QVERIFY(f.tables->loadAll({}).ok);
        const int tab = EntryTableFixture::tabOf(dbTable);
        ReportGridModel &grid = f.grid(tab);
        if (dbTable == "tbl3") {
            grid.setRowCount(14);
            grid.setCellText(1, 13, "P13");
        }
        if (how == "commit") {
            QCOMPARE(grid.commitRefusal(column, row, text), told);
            return;
        }
        grid.setCellText(column, row, text);
        if (how == "save") {
            // The message names the cell and says why; the outcome holds the cell for the window to show.
            const EntryOutcome saved = f.tables->saveAll({});
            QVERIFY(!saved.ok);
            QCOMPARE(saved.message, told);
            QVERIFY(saved.cell);
            QCOMPARE(saved.cell->tab, tab);
            QCOMPARE(saved.cell->column, column);
            QCOMPARE(saved.cell->row, row);
            return;
        }
        QString message;
        try {
            f.tables->recompute(tab);
        } catch (const QzError &e) {
            message = e.text();
        }
        QCOMPARE(message, told);
    }

    // A stored value whose cell the save cannot store shows as it stands and is named after the load, so that the
    // user knows why 保存 fails until the cell is changed; once it is, the year saves and loads without a word.
    void storedValuesTheSaveCannotStore_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("value"); // SQL
        QTest::addColumn<int>("gridColumn");
        QTest::addColumn<QString>("noted");
        QTest::newRow("a text that is no date")
            << "tbl3" << "dateBegin" << "'soon'" << 4
            << QStringLiteral("表三 行次3（项目号“P1”） 专家来华起止时间（栏次3）：存储的值“soon”不是日期，请改为日期或清空该单元格");
        QTest::newRow("bytes of a damaged file as a date")
            << "tbl3" << "dateEnd" << "cast(X'C328FF31' as text)" << 5 << QStringLiteral("不是日期，请改为日期或清空该单元格");
    }
    void storedValuesTheSaveCannotStore()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(QString, value);
        QFETCH(int, gridColumn);
        QFETCH(QString, noted);
        EntryTableFixture f;
        f.sql("delete from " + table);
        f.sql("insert into " + table + " (nLineID, sProjectID) values (2, '合计')");
        f.sql("insert into " + table + " (nLineID, sProjectID, " + column + ") values (3, 'P1', " + value + ")");
        const EntryOutcome loaded = f.tables->loadAll({});
        QVERIFY(loaded.ok);
        QVERIFY2(loaded.message.startsWith(QStringLiteral("以下单元格存储的值无法再次保存，保存前请修改：\n"))
                     && loaded.message.contains(noted),
                 qPrintable(loaded.message));
        const int tab = EntryTableFixture::tabOf(table);
        QVERIFY(!f.tables->saveAll({}).ok);

        f.grid(tab).setCellText(gridColumn, 3, QString());
        QVERIFY(f.tables->saveAll({}).ok);
        EntryTables again(f.year(), f.yearText, {});
        again.addColumnsAndLayOut();
        QCOMPARE(again.loadAll({}).message, QString());
    }

    // Lines in place that sum past what an amount holds are named by the load before the first save is refused;
    // once a line is changed the table saves again.
    void sumsNoAmountHolds()
    {
        EntryTableFixture f;
        f.sql("delete from tbl3");
        f.sql("insert into tbl3 (nLineID, sProjectID) values (2, '合计')");
        for (int line : {3, 4})
            f.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID, dExpertPay) values (%1, 'P%1', 92233720368547)")
                      .arg(line));
        const EntryOutcome loaded = f.tables->loadAll({});
        QVERIFY(loaded.ok);
        QVERIFY2(loaded.message.startsWith(QStringLiteral("以下单元格存储的值无法再次保存，保存前请修改：\n表三 行次2（合计） "
                                                          "专家工薪（栏次8）：按存储的数据计算超出金额能容纳的范围")),
                 qPrintable(loaded.message));
        const EntryOutcome refused = f.tables->saveAll({});
        QVERIFY2(!refused.ok && refused.message.contains(QStringLiteral("合计超出金额能容纳的范围")),
                 qPrintable(refused.message));
        const int tab = EntryTableFixture::tabOf("tbl3");
        const std::optional<QPoint> pay = f.routines(tab).storedCell("dExpertPay", 4);
        QVERIFY(pay);
        f.grid(tab).setCellText(pay->x(), pay->y(), QString());
        QVERIFY(f.tables->saveAll({}).ok);
        EntryTables again(f.year(), f.yearText, {});
        again.addColumnsAndLayOut();
        QCOMPARE(again.loadAll({}).message, QString());
    }

    // A save that the year database's own constraints refuse says why, in words, and stores nothing.
    void saveRefusedByTheDatabase_data()
    {
        QTest::addColumn<QString>("constraint"); // how tbl3 is changed
        QTest::addColumn<QString>("why");
        QTest::newRow("a column that may not be empty") << "not null" << "字段 tbl3.sOrganizeExpert 不允许为空";
        QTest::newRow("a unique index") << "unique" << "字段 tbl3.sProjectID 的值不允许重复";
    }
    void saveRefusedByTheDatabase()
    {
        QFETCH(QString, constraint);
        QFETCH(QString, why);
        EntryTableFixture f;
        f.sql("delete from tbl3");
        for (const char *line : {"2, '合计'", "3, 'P3'", "4, 'P4'"})
            f.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID, sOrganizeExpert) values (%1, '')").arg(line));
        if (constraint == "unique")
            f.sql("create unique index ixProject on tbl3 (sProjectID)");
        QVERIFY(f.tables->loadAll({}).ok);
        const int tab = EntryTableFixture::tabOf("tbl3");
        const std::optional<QPoint> project = f.routines(tab).storedCell("sProjectID", 4);
        QVERIFY(project);
        f.grid(tab).setCellText(project->x(), project->y(), "P3");
        if (constraint == "not null") {
            QString create = Query::scalar(f.year(), "select sql from sqlite_master where name = 'tbl3'").toString();
            create.replace("sOrganizeExpert TEXT", "sOrganizeExpert TEXT NOT NULL");
            f.sql("create table tbl3old as select * from tbl3");
            f.sql("drop table tbl3");
            f.sql(create);
            f.sql("insert into tbl3 select * from tbl3old");
            f.sql("drop table tbl3old");
        }
        const QStringList before = f.rows("select * from tbl3 order by rowid");
        const EntryOutcome saved = f.tables->saveAll({});
        QVERIFY(!saved.ok);
        QVERIFY2(saved.message.startsWith(QStringLiteral("保存表3数据失败！\n")) && saved.message.contains(why),
                 qPrintable(saved.message));
        QCOMPARE(f.rows("select * from tbl3 order by rowid"), before);
    }

    // A line number the table cannot place (beyond its lines, or no number) never sizes the grid: the line
    // goes after the last one, with the number the next save gives it, and the load names it.
    void lineNumbersTheTableCannotPlace()
    {
        EntryTableFixture f;
        f.sql("delete from tbl3");
        for (const auto &[number, name] : QList<std::pair<const char *, const char *>>{
                 {"2", "合计"}, {"3", "P3"}, {"3000000", "far"}, {"65536", "next"}, {"'x'", "text"}})
            f.sql(QStringLiteral("insert into tbl3 (nLineID, sProjectID) values (%1, '%2')").arg(number, name));
        const EntryOutcome loaded = f.tables->loadAll({});
        const int tab = EntryTableFixture::tabOf("tbl3");
        ReportGridModel &grid = f.grid(tab);
        QCOMPARE(grid.rowCount(), 7);
        QStringList lines;
        for (int r = 2; r < grid.rowCount(); ++r)
            lines << grid.cellText(0, r) + u' ' + grid.cellText(1, r);
        QCOMPARE(lines, (QStringList{"2 合计", "3 P3", "4 next", "5 far", "6 text"}));
        for (const QString &moved : {QStringLiteral("表三 行次4（项目号“next”） 行次（栏次1）：存储的行次“65536”不能使用"),
                                     QStringLiteral("表三 行次5（项目号“far”） 行次（栏次1）：存储的行次“3000000”不能使用，"
                                                    "该行移到表末，再次保存时存入“5”")})
            QVERIFY2(loaded.message.contains(moved), qPrintable(loaded.message));
        QVERIFY(f.tables->saveAll({}).ok);
        QCOMPARE(f.rows("select nLineID, sProjectID from tbl3 order by nLineID"),
                 (QStringList{"2|合计", "3|P3", "4|next", "5|far", "6|text"}));
    }

    void tablesPastTheirLines_data()
    {
        QTest::addColumn<QString>("dbTable");
        QTest::addColumn<QString>("lines"); // SQL: the stored records, from the template's empty table
        QTest::addColumn<QString>("told");  // of the load and of the save; empty: loads and saves as it is
        QTest::addColumn<QString>("saved"); // the stored records' count and highest line number once it saves
        // The line numbers of a recursive select from 2 to the given one, each a record.
        const auto numbered = [](int last) {
            return QStringLiteral("with recursive n(i) as (select 2 union all select i + 1 from n where i < %1) "
                                  "select i, 'P' || i from n").arg(last);
        };
        QTest::newRow("表九 of 70,000 records") << "tbl8" << numbered(70001)
                                             << "表九最多能容纳 65533 行，现有 69999 行，删去 4466 行后才能保存" << "";
        QTest::newRow("表三 full") << "tbl3" << numbered(65535) << "" << "65534|65535";
        QTest::newRow("表三 full with a line numbered 0")
            << "tbl3" << numbered(65535) + " union all select 0, 'zero'"
            << "表三最多能容纳 65533 行，现有 65534 行，删去 1 行后才能保存" << "";
        QTest::newRow("表三 one short of full with a line numbered 0")
            << "tbl3" << numbered(65534) + " union all select 0, 'zero'" << "" << "65534|65535";
        QTest::newRow("表三 lines 65535 and 0") << "tbl3" << "select 65535, 'last' union all select 0, 'zero'"
                                             << "表三最多能容纳 65533 行，现有 65534 行，删去 1 行后才能保存" << "";
    }
    // A table the year holds with more lines than it can is named by the load and its save refused, naming it,
    // the stored table left as it was; the same table with a line removed saves. What the table can place saves
    // within its line numbers.
    void tablesPastTheirLines()
    {
        QFETCH(QString, dbTable);
        QFETCH(QString, lines);
        QFETCH(QString, told);
        QFETCH(QString, saved);
        EntryTableFixture f;
        const QString column = dbTable == "tbl8" ? "sName1" : "sProjectID";
        f.sql(QStringLiteral("delete from %1").arg(dbTable));
        f.sql(QStringLiteral("insert into %1 (nLineID, %2) %3").arg(dbTable, column, lines));
        const QString stored = f.rows(QStringLiteral("select count(*), max(nLineID) from %1").arg(dbTable)).join(u',');
        const EntryOutcome loaded = f.tables->loadAll({});
        QVERIFY(loaded.ok);
        const int tab = EntryTableFixture::tabOf(dbTable);
        const EntryOutcome first = f.tables->saveAll({});
        if (told.isEmpty()) {
            QVERIFY2(first.ok, qPrintable(first.message));
            QVERIFY2(!loaded.message.contains("最多能容纳"), qPrintable(loaded.message));
            QCOMPARE(f.rows(QStringLiteral("select count(*), max(nLineID) from %1").arg(dbTable)), QStringList{saved});
            return;
        }
        QVERIFY2(loaded.message.contains(told), qPrintable(loaded.message));
        QVERIFY(!first.ok);
        QVERIFY2(first.message.contains(QStringLiteral("保存表%1数据失败！").arg(f.tables->table(tab).reportNumber))
                     && first.message.contains(told),
                 qPrintable(first.message));
        QCOMPARE(f.rows(QStringLiteral("select count(*), max(nLineID) from %1").arg(dbTable)).join(u','), stored);
        // As many lines removed as the message says, it saves.
        ReportGridModel &grid = f.grid(tab);
        const int beyond = grid.rowCount() - 1 - f.routines(tab).listDescription()->rowOffset() - 65535;
        QString recomputed;
        for (int i = 0; i < beyond; ++i)
            QVERIFY(f.tables->removeLine(tab, grid.rowCount() - 1, recomputed));
        const EntryOutcome second = f.tables->saveAll({});
        QVERIFY2(second.ok, qPrintable(second.message));
        QCOMPARE(f.rows(QStringLiteral("select count(*), max(nLineID) from %1").arg(dbTable)),
                 QStringList{"65534|65535"});
    }

    // A save onto a full or read-only disk names the year's database and says why; nothing of it is stored. A
    // disk that turns read-only under the open database takes the file's writes but no journal beside it.
    void saveThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QString>("failure"); // %1: the year's database
        QTest::newRow("full disk") << "full" << "无法写入数据库“%1”：磁盘已满";
        QTest::newRow("read-only disk") << "read-only" << "无法写入数据库“%1”：没有写入权限";
        QTest::newRow("disk turned read-only") << "turned read-only" << "无法读写数据库“%1”：没有写入权限（磁盘是只读的）";
    }
    void saveThatCannotBeWritten()
    {
        QFETCH(QString, obstacle);
        QFETCH(QString, failure);
        EntryTableFixture f;
        f.dm->ADOConYear.close();
        SmallDisk disk(ProgramFolder::yearFolder(f.yearText), 512);
        if (!disk.mounted())
            QSKIP("mounting a small file system needs the right to mount");
        if (obstacle == "read-only")
            disk.makeReadOnly();
        f.dm->ADOConYear.open(f.yearDatabase());
        QVERIFY(f.tables->loadAll({}).ok);
        const QStringList before = f.rows("select * from tbl1");
        f.grid(0).setCellText(2, 3, "1,234.00");
        if (obstacle == "full")
            disk.fill();
        if (obstacle == "turned read-only")
            QVERIFY(disk.makeReadOnlyUnderOpenFiles());
        const EntryOutcome saved = f.tables->saveAll({});
        QVERIFY(!saved.ok);
        const QString why = u'\n' + failure.arg(f.yearDatabase());
        QVERIFY2(saved.message.endsWith(why) && saved.message.count('\n') == 1, qPrintable(saved.message));
        QCOMPARE(f.rows("select * from tbl1"), before);
    }

    void columnWidths()
    {
        FixtureYear f;
        ReportGridModel grid;
        grid.setColumnCount(3);
        grid.setColumnWidth(1, 77);
        // tblColWidth holds eight columns of grid 1; those the grid lacks are skipped.
        f.sql("update tblColWidth set lngColWidth = 601 where bytTableID = 1 and bytColID = 1");
        ColumnWidths::read(f.year(), 1, grid);
        QCOMPARE(grid.columnWidth(1), 50);
        QCOMPARE(grid.columnWidth(0), 220);

        grid.setColumnWidth(2, 50);
        ColumnWidths::save(f.year(), 1, grid);
        QCOMPARE(Query::scalar(f.year(), "select lngColWidth from tblColWidth where bytTableID = 1 and bytColID = 2"),
                 QVariant(600));
        QCOMPARE(Query::scalar(f.year(), "select lngColWidth from tblColWidth where bytTableID = 1 and bytColID = 3"),
                 QVariant(160 * 12));

        // A width no grid can show leaves the column as wide as it was: under a pixel (it would hide the column),
        // negative, beyond any screen, NULL or a text.
        for (const char *odd : {"11", "0", "-600", "2147483647", "1e10", "NULL", "'wide'", "x'3132'"}) {
            f.sql(QStringLiteral("update tblColWidth set lngColWidth = %1 where bytTableID = 1 and bytColID = 1").arg(odd));
            ColumnWidths::read(f.year(), 1, grid);
            QVERIFY2(grid.columnWidth(1) == 50, odd);
        }

        // A grid number without rows keeps its widths and gets no rows.
        const QVariant rows = Query::scalar(f.year(), "select count(*) from tblColWidth");
        ReportGridModel other;
        other.setColumnCount(2);
        other.setColumnWidth(0, 90);
        ColumnWidths::read(f.year(), 12, other);
        QCOMPARE(other.columnWidth(0), 90);
        ColumnWidths::save(f.year(), 12, other);
        QCOMPARE(Query::scalar(f.year(), "select count(*) from tblColWidth"), rows);
    }

    // Each column is looked for on its own; a second reading adds nothing (adding a column twice fails). A
    // through-2010 year is read without them and gets none.
    void columnAdditions_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<bool>("added");
        const QStringList all{"tbl10.sProjectType", "tbl4.dCityTraffic", "tbl5.dCityTraffic", "tbl9.E34", "tbl9.E35"};
        QTest::newRow("all four") << "2015" << all << true;
        QTest::newRow("E35 alone") << "2015" << QStringList{"tbl9.E35"} << true;
        QTest::newRow("none") << "2015" << QStringList{} << true;
        QTest::newRow("through 2010") << "2010" << all << false;
    }
    void columnAdditions()
    {
        QFETCH(QString, year);
        QFETCH(QStringList, missing);
        QFETCH(bool, added);
        FixtureYear f(year);
        for (const QString &c : missing)
            f.sql(QStringLiteral("alter table %1 drop column %2").arg(c.section('.', 0, 0), c.section('.', 1)));
        for (const QString &c : missing)
            QVERIFY(!Query::hasColumn(f.year(), c.section('.', 0, 0), c.section('.', 1)));
        const ReportLayout layout = YearBreakpoints::traits(QStringLiteral("新版本数据"), year.toInt()).layout;
        ColumnAdditions::addBeforeReading(f.year(), layout);
        ColumnAdditions::addBeforeReading(f.year(), layout);
        for (const char *c : {"tbl10.sProjectType", "tbl4.dCityTraffic", "tbl5.dCityTraffic", "tbl9.E34", "tbl9.E35"}) {
            const QString column = QString::fromLatin1(c);
            const bool there = Query::hasColumn(f.year(), column.section('.', 0, 0), column.section('.', 1));
            QVERIFY2(there == (added || !missing.contains(column)), c);
        }
        if (added)
            QCOMPARE(Query::scalar(f.year(), "select type from pragma_table_info('tbl9') where name = 'E35'"),
                     QVariant("TEXT"));
    }
};

QTEST_GUILESS_MAIN(TestEntryStore)
#include "tst_entry_store.moc"
