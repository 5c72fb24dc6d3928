// 导出模板 and 追加导入项目信息 of the entry window, the import against the real office on workbooks the test writes.
#include "../../spreadsheet/OfficeProcesses.h"
#include "core/data/Query.h"
#include "core/entry/EntryTables.h"
#include "core/grid/ReportGridModel.h"
#include "core/platform/Spreadsheet.h"
#include "frame/YearFixture.h"
#include "platform/uno/UnoSpreadsheet.h"
#include "ui/common/AppSetup.h"
#include "ui/common/ReportGrid.h"
#include "ui/entry/TfrmInReport.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QMouseEvent>
#include <utility>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// SHA-256 of a file's bytes, so a copy can be compared with its source in one check. A file that
// cannot be opened gives an empty array, which never equals the 32-byte digest of a readable one.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The entry window open on a year, on the tab of 表八 (tbl7, tab 7), every box and dialog answered by the test.
struct ImportWindow
{
    // The fixture is built in the initialiser list, so the year is in place before the window is
    // created in the body. The unit name is set before the window as well.
    explicit ImportWindow(const QString &year = QStringLiteral("2015")) : fixture(year)
    {
        gsUnitName = QStringLiteral("A/B");
        window = std::make_unique<TfrmInReport>();
        window->resize(1200, 700);
        window->show();
        window->findChild<QTabWidget *>("pgReport")->setCurrentIndex(7);
    }
    // Checks that the button exists and is enabled first, because QPushButton::click() on a
    // disabled button does nothing. A failed check is recorded and leaves this helper only; the
    // calling test runs on.
    void click(const QString &name) const
    {
        QPushButton *b = window->findChild<QPushButton *>(name);
        QVERIFY2(b && b->isEnabled(), qPrintable(name));
        b->click();
    }
    // The model is addressed column first, then row: setCellText(4, 3, "100") fills column 4 of
    // row 3.
    ReportGridModel &cells() const { return window->grid(7)->cells(); }
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < cells().columnCount(); ++c)
            texts << cells().cellText(c, r);
        return texts;
    }
    QStringList grid() const
    {
        QStringList rows;
        for (int r = 2; r < cells().rowCount(); ++r)
            rows << row(r).join('|');
        return rows;
    }

    // Declared before the window, so it is destroyed after it and the year outlives the window
    // that works on it.
    YearFixture fixture;
    std::unique_ptr<TfrmInReport> window;
};

// The second half of the message for an unreadable workbook; the test puts the file's path in
// front.
const QString kNoWorkbook = QStringLiteral("不能作为工作簿读取，文件是空的、不完整或已损坏。");

} // namespace

// Each test opens its own ImportWindow, so grids and years do not carry over. What the tests share
// is the temporary directory with the workbooks that initTestCase writes once.
class TestProjectListCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        SetUpApplication(*qApp);
        QVERIFY(m_dir.isValid());
        // The workbooks to import, written from the blank list of 表八 through the office.
        UnoSpreadsheet::installStarter();
        std::unique_ptr<Spreadsheet> office = Spreadsheet::start();
        // Starts each workbook from the blank list again, so nothing of the previous one remains.
        // The first data line goes to sheet row 2 and the first text to column 1.
        const auto write = [&](const QString &name, const QList<QStringList> &rows) {
            office->openTemplate(QStringLiteral(QZ_BUILT_PROGRAM_DIR "/data/Biao8.xls"));
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c) {
                    // An empty string does not parse as a number and is not written as text
                    // either, so its cell stays as in the blank list. "1234.567" becomes a number,
                    // "abc" stays text.
                    bool isNumber = false;
                    const double v = rows[r][c].toDouble(&isNumber);
                    if (isNumber)
                        office->writeNumber(r + 2, c + 1, v);
                    else if (!rows[r][c].isEmpty())
                        office->writeText(r + 2, c + 1, rows[r][c]);
                }
            office->saveAs(m_dir.filePath(name));
            office->close();
        };
        // The middle line has neither 项目号 nor 项目名称 and must be left out, its 5 missing from the
        // totals. The last has a name only and must be taken.
        write("good.xls", {{"A1", "甲项目", "甲单位", "1234.567", "0"}, {"", "", "只有单位", "5", ""},
                           {"", "只有名称", "", "", "20"}});
        write("skipped.xls", {{"", "", "无项目", "7", "8"}});
        // The bad amount is in the second line, sheet row 3, behind a valid one. This shows that a
        // refusal also holds back the good lines before it.
        write("refused.xls", {{"A1", "甲项目", "", "100", ""}, {"A2", "乙项目", "", "abc", ""}});
        // The office must be gone before the tests run, since they check that no office process is
        // left after an import.
        office->quit();
    }
    void cleanupTestCase() { Spreadsheet::setStarter({}); }

    void exportTemplate()
    {
        ImportWindow w("2014");
        QStringList names;
        // A disabled button gets a suffix, so the one comparison below covers both which buttons
        // exist and that they are enabled.
        for (QPushButton *b : w.window->findChildren<QPushButton *>())
            if (b->objectName().startsWith("bbnmodel") || b->objectName().startsWith("bbnInRecord"))
                names << b->objectName() + (b->isEnabled() ? "" : " disabled");
        names.sort();
        QCOMPARE(names, (QStringList{"bbnInRecord3", "bbnInRecord4", "bbnInRecord5", "bbnInRecord6", "bbnInRecord7",
                                     "bbnInRecord8", "bbnmodel3", "bbnmodel4", "bbnmodel5", "bbnmodel6", "bbnmodel7",
                                     "bbnmodel8"}));
        const QString target = m_dir.filePath("表8.xls");
        // The name is queued before the click because the file dialog is answered from this queue
        // while the click is handled.
        UiSeams::instance().queueFileName(target);
        w.click("bbnmodel8");
        QCOMPARE(digest(target), digest(QStringLiteral(QZ_BUILT_PROGRAM_DIR "/data/Biao8.xls")));
        QCOMPARE(w.fixture.shown(), QStringList{"输出完成！\n\r文件在\"" + target + "\"\n\r中请查看"});

        // 表四 of 2014 copies its own workbook.
        UiSeams::instance().clearShown();
        const QString programme = m_dir.filePath("表4.xls");
        UiSeams::instance().queueFileName(programme);
        w.window->findChild<QTabWidget *>("pgReport")->setCurrentIndex(3);
        w.click("bbnmodel4");
        QCOMPARE(digest(programme), digest(QStringLiteral(QZ_BUILT_PROGRAM_DIR "/data/Biao4N.xls")));

        // Cancelled: nothing; a folder without a file name: the message; a copy that cannot be written: its error,
        // and no file.
        UiSeams::instance().clearShown();
        // An empty name stands for a cancelled dialog. The messages are not cleared before the
        // next click, so the single message expected below also proves that cancelling showed
        // none.
        UiSeams::instance().queueFileName(QString());
        w.click("bbnmodel4");
        UiSeams::instance().queueFileName(m_dir.path() + "/");
        w.click("bbnmodel4");
        QCOMPARE(w.fixture.shown(), QStringList{"没有录入的文件名称，请录入文件名称"});
        UiSeams::instance().clearShown();
        const QString unwritable = m_dir.filePath("没有的文件夹/表4.xls");
        UiSeams::instance().queueFileName(unwritable);
        w.click("bbnmodel4");
        QCOMPARE(w.fixture.shown().size(), 1);
        QVERIFY(!QFile::exists(unwritable));
    }

    // Appended after the typed and the empty lines, numbered, recomputed; stored only by 保存.
    void importAppendsAndRecomputes()
    {
        ImportWindow w;
        ReportGridModel &cells = w.cells();
        // Two added lines become rows 3 and 4. Row 4 stays blank, to show that the import appends
        // behind it and does not fill it.
        w.click("AdvbnAddRow");
        w.click("AdvbnAddRow");
        cells.setCellText(1, 3, "旧");
        cells.setCellText(4, 3, "100");
        UiSeams::instance().queueFileName(m_dir.filePath("good.xls"));
        w.click("bbnInRecord8");
        QCOMPARE(w.fixture.shown(), QStringList());
        QCOMPARE(w.grid(), (QStringList{"2|合计|||1,334.57|20.00", "3|旧|||100|", "4|||||",
                                        "5|A1|甲项目|甲单位|1,234.57|", "6||只有名称|||20.00"}));
        QVERIFY(OfficeProcesses::withProfileUnder(QDir::tempPath()).isEmpty());
        QCOMPARE(Query::scalar(w.fixture.year(), "select count(*) from tbl7").toInt(), 0);

        // Again: appended again.
        UiSeams::instance().queueFileName(m_dir.filePath("good.xls"));
        w.click("bbnInRecord8");
        // Two rows above the total, the total, two typed lines and twice two imported ones make 9.
        // The amounts are summed as rounded to cents: 100 + 2 × 1234.57 = 2,569.14, where the
        // unrounded 1234.567 would give 2,569.13.
        QCOMPARE(cells.rowCount(), 9);
        QCOMPARE(w.row(8).join('|'), "8||只有名称|||20.00");
        QCOMPARE(w.row(2).join('|'), "2|合计|||2,569.14|40.00");

        // Rows without 项目号 and 项目名称 add nothing; the recompute still runs.
        cells.setCellText(4, 3, "1");
        UiSeams::instance().queueFileName(m_dir.filePath("skipped.xls"));
        w.click("bbnInRecord8");
        QCOMPARE(cells.rowCount(), 9);
        QCOMPARE(w.row(2).join('|'), "2|合计|||2,470.14|40.00");

        w.window->SaveAllTables();
        QCOMPARE(Query::scalar(w.fixture.year(), "select count(*) from tbl7").toInt(), 7); // the total line and six lines
    }

    // A click while the imported lines are appended and summed is input of the import's time: it is dropped, and
    // no second import starts once the first has ended.
    void clickWhileLinesAreAppendedIsDropped()
    {
        ImportWindow w;
        QPushButton *import = w.window->findChild<QPushButton *>("bbnInRecord8");
        bool clicked = false;
        const auto clickMeanwhile = [&] {
            // rowsInserted may come more than once during an import; only the first signal posts a
            // click.
            if (std::exchange(clicked, true))
                return;
            const QPoint at = import->rect().center();
            // Posted, not sent: the events wait in the queue until the event loop runs, as real
            // input does. Calling click() here would enter the import again from inside the
            // signal. The queue takes ownership of the events.
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    import, new QMouseEvent(type, at, import->mapToGlobal(QPointF(at)), Qt::LeftButton,
                                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {}));
        };
        const QMetaObject::Connection appending =
            connect(&w.cells(), &QAbstractItemModel::rowsInserted, import, clickMeanwhile);
        const QString list = m_dir.filePath("good.xls");
        UiSeams::instance().queueFileName(list);
        UiSeams::instance().queueFileName(list); // the second import's, should the click reach the button
        w.click("bbnInRecord8");
        // The lambda refers to locals of this test, so the connection ends here.
        disconnect(appending);
        // Without this the test would also pass if no click had ever been posted.
        QVERIFY(clicked);
        // Runs the event loop, giving a click still in the queue the chance to arrive. A second
        // import would make 7 rows instead of 5 and use up the second file name.
        QTest::qWait(50);
        QCOMPARE(w.cells().rowCount(), 5);
        QCOMPARE(UiSeams::instance().takeFileName(), list);
    }

    // A refused workbook and a file the office cannot read leave the grid as it was and no office running.
    void refusedImportChangesNothing()
    {
        ImportWindow w;
        const QStringList before = w.grid();
        UiSeams::instance().queueFileName(m_dir.filePath("refused.xls"));
        w.click("bbnInRecord8");
        QCOMPARE(w.fixture.shown(), QStringList{"第3行“年初数”的“abc”不是金额"});
        QCOMPARE(w.grid(), before);
        QVERIFY(OfficeProcesses::withProfileUnder(QDir::tempPath()).isEmpty());

        UiSeams::instance().clearShown();
        UiSeams::instance().queueFileName(m_dir.filePath("没有.xls"));
        w.click("bbnInRecord8");
        QCOMPARE(w.fixture.shown().size(), 1);
        QCOMPARE(w.grid(), before);
        QVERIFY(OfficeProcesses::withProfileUnder(QDir::tempPath()).isEmpty());

        // An empty, a cut-off and a damaged file are no workbooks.
        QFile good(m_dir.filePath("good.xls"));
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray workbook = good.readAll();
        QByteArray damaged = workbook;
        // Overwrites the first 512 bytes with a fixed pattern and keeps the length, so this file
        // differs from the cut-off one in what is wrong with it.
        for (qsizetype i = 0; i < 512; ++i)
            damaged[i] = char(i * 37 % 251);
        const QList<std::pair<QString, QByteArray>> broken{
            {"空.xls", {}}, {"截断.xls", workbook.left(workbook.size() / 2)}, {"损坏.xls", damaged}};
        for (const auto &[file, bytes] : broken) {
            QFile out(m_dir.filePath(file));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            // Closed before the import so that all bytes are on disk when the file is read.
            out.close();
            UiSeams::instance().clearShown();
            UiSeams::instance().queueFileName(out.fileName());
            w.click("bbnInRecord8");
            QCOMPARE(w.fixture.shown(), QStringList{"无法读取文件“" + out.fileName() + "”：" + kNoWorkbook});
            QCOMPARE(w.grid(), before);
        }
        QVERIFY(OfficeProcesses::withProfileUnder(QDir::tempPath()).isEmpty());

        // Cancelled: nothing, not even an office.
        UiSeams::instance().clearShown();
        UiSeams::instance().queueFileName(QString());
        w.click("bbnInRecord8");
        QCOMPARE(w.fixture.shown(), QStringList());
    }

private:
    // Holds the written workbooks, the exported copies and the broken files; it is removed with
    // the test object.
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestProjectListCommands)
#include "tst_project_list_commands.moc"
