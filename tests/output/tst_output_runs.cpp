// Printing, preview and export runs over the year's template on the fake spreadsheet.
#include "OutputFixture.h"

#include "core/common/QzError.h"
#include "core/output/ExportRun.h"
#include "core/output/OutputFileNames.h"
#include "core/output/PrintRun.h"
#include "core/output/WorkbookSave.h"
#include "core/platform/SpreadsheetError.h"
#include "support/LaterColumns.h"
#include "support/SmallDisk.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The first word of the journal's entries for printed sheets, as in "print 3".
const QString kPrint = QStringLiteral("print");

// The entries come back whole and in call order, so a comparison checks the sheet numbers and
// their sequence together.
QStringList printed(const OutputFixture &f)
{
    return f.callsOf({kPrint});
}
} // namespace

// The runs go through a fake office that writes its calls into a journal as text, such as
// "activate 3" or "print 3", and the tests compare that journal, the files left on disk and the
// error texts. Fields of the journal make the office fail: failAt at a given call, refuseStart at
// the start, savesEmpty and workFolderFailure at the save. A slot that runs the office builds its
// own OutputFixture, so its journal begins empty.
class TestOutputRuns : public QObject
{
    Q_OBJECT

private slots:
    void printsTheTickedItemsSheetAfterSheet();
    void failingQueryEndsThePrintWithItsErrorAfterWhatWasPrinted();
    void yearWithoutTheEntryWindowsColumns_data();
    void yearWithoutTheEntryWindowsColumns();
    void emptyTableNotHeadedPrintsItsSheetsAsTheTemplateHasThem();
    void auditTableOfAYearWithoutItPrintsNothing();
    void previewSavesTheFileThenShowsTheListedSheets();
    void previewFileName_data();
    void previewFileName();
    void exportPicksTemplateAndProgress_data();
    void exportPicksTemplateAndProgress();
    void exportReplacesAnExistingFile();
    void failingSaveKeepsTheOldFile();
    void exportThatCannotWriteSaysWhy_data();
    void exportThatCannotWriteSaysWhy();
    void saveThatRunsOutOfRoomLeavesNothing();
    void officeThatCannotStartEndsWithItsError();
    void saveWithoutTheFillIsRefused_data();
    void saveWithoutTheFillIsRefused();
};

void TestOutputRuns::printsTheTickedItemsSheetAfterSheet()
{
    // The items are ticked as 2 and then 0, yet the sheets go out in the workbook's order. Items
    // count from 0 and sheets from 1: item 0 is sheet 1, item 2 is sheets 3 and 4.
    OutputFixture f;
    PrintRun::run(f.database, f.traits(), f.values, {2, 0}, PrintRun::Mode::Print, {});
    QCOMPARE(printed(f), (QStringList{QStringLiteral("print 1"), QStringLiteral("print 3"), QStringLiteral("print 4")}));
    // Each sheet goes out right after its fill, before the next sheet is activated.
    QCOMPARE(f.callsOf({QStringLiteral("activate"), kPrint}),
             (QStringList{QStringLiteral("activate 1"), QStringLiteral("print 1"), QStringLiteral("activate 3"),
                          QStringLiteral("print 3"), QStringLiteral("activate 4"), QStringLiteral("print 4")}));
    QCOMPARE(f.calls().first(), QStringLiteral("open ") + ProgramFolder::dataFile(QStringLiteral("NModel2015.xlt")));
    // The filled template is marked as saved before it is closed, so that its changes do not count
    // as unsaved work at the close.
    QCOMPARE(f.calls().mid(f.calls().size() - 3),
             (QStringList{QStringLiteral("markSaved"), QStringLiteral("close"), QStringLiteral("quit")}));
}

// The table's words, as the entry window's load has them; the statement only in the details.
void TestOutputRuns::failingQueryEndsThePrintWithItsErrorAfterWhatWasPrinted()
{
    OutputFixture f;
    // Item 0 does not read tbl3, so its sheet prints before item 2 runs into the dropped table.
    f.sql(QStringLiteral("drop table tbl3"));
    try {
        PrintRun::run(f.database, f.traits(), f.values, {0, 2}, PrintRun::Mode::Print, {});
        QFAIL("the print should have failed");
    } catch (const DbError &e) {
        QCOMPARE(e.text(), QStringLiteral("读取表3数据失败！"));
        QVERIFY2(e.details().contains(QLatin1String("no such table: tbl3")), qPrintable(e.details()));
    }
    // What was already printed stays printed, and the office is still told to quit after the
    // error.
    QCOMPARE(printed(f), QStringList{QStringLiteral("print 1")});
    QCOMPARE(f.calls().last(), QStringLiteral("quit"));
    // The table is read before its sheet is touched, so a failing query leaves sheet 3
    // unactivated.
    QVERIFY(!f.calls().contains(QStringLiteral("activate 3")));
}

// A year whose 2011-onward entry window never opened lacks the columns that window adds (a year import takes such
// a file): print, preview and export add them first, as the window does, and write the year's lines. A
// through-2010 year is read without them and keeps not having them.
void TestOutputRuns::yearWithoutTheEntryWindowsColumns_data()
{
    // The last column tells whether the run has to leave the database with the later columns: yes
    // for 2015, no for 2010.
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("run");
    QTest::addColumn<bool>("added");
    QTest::newRow("2015 print") << "2015" << "print" << true;
    QTest::newRow("2015 preview") << "2015" << "preview" << true;
    QTest::newRow("2015 export") << "2015" << "export" << true;
    QTest::newRow("2010 print") << "2010" << "print" << false;
    QTest::newRow("2010 export") << "2010" << "export" << false;
}

void TestOutputRuns::yearWithoutTheEntryWindowsColumns()
{
    QFETCH(QString, year);
    QFETCH(QString, run);
    QFETCH(bool, added);
    OutputFixture f(year);
    // Dropped before the inserts, which therefore name just the columns that are left.
    dropLaterColumns(ProgramFolder::yearDatabase(year), ColumnOrigin::Reading2011);
    f.sql(QStringLiteral("insert into tbl4 (nLineID, sProjectID, sProjectName) values (2, '合计', '')"));
    f.sql(QStringLiteral("insert into tbl4 (nLineID, sProjectID, sProjectName) values (3, 'P-4', '软件项目')"));
    QTemporaryDir out;
    // Counted from 0, like the ticked items. An export takes no items: it writes the year's
    // tables, tbl4 among them.
    const int tbl4Item = 3;
    if (run == QLatin1String("export"))
        ExportRun::run(f.database, f.traits(), f.values, out.filePath(QStringLiteral("输出.xls")));
    else
        PrintRun::run(f.database, f.traits(), f.values, {tbl4Item},
                      run == QLatin1String("print") ? PrintRun::Mode::Print : PrintRun::Mode::View,
                      out.filePath(QStringLiteral("预览.xls")));
    // Row and column are left open because the years use different layouts. An entry such as "text
    // 7 2 P-4" matches; the anchors keep a longer text with P-4 inside it from passing.
    QVERIFY(!f.calls().filter(QRegularExpression(QStringLiteral("^text \\d+ \\d+ P-4$"))).isEmpty());
    // Nothing lacking has to equal added: 2015 must end with no column lacking, while 2010 must
    // still lack some, which shows that the run did not add them on the quiet.
    QCOMPARE(lackedLaterColumns(f.database, ColumnOrigin::Reading2011).isEmpty(), added);
}

void TestOutputRuns::emptyTableNotHeadedPrintsItsSheetsAsTheTemplateHasThem()
{
    OutputFixture f;
    PrintRun::run(f.database, f.traits(), f.values, {4}, PrintRun::Mode::Print, {});
    // Everything after the opening call is compared, so the list also proves that no sheet was
    // activated and no cell written: sheets 7 and 8 are printed untouched.
    QCOMPARE(f.calls().mid(1), (QStringList{QStringLiteral("print 7"), QStringLiteral("print 8"), QStringLiteral("markSaved"),
                                            QStringLiteral("close"), QStringLiteral("quit")}));
}

void TestOutputRuns::auditTableOfAYearWithoutItPrintsNothing()
{
    OutputFixture f(QStringLiteral("2012"));
    // Item 10 is the audit table, which 2012 does not have. The tick is passed over without an
    // error; the template is opened and closed again with nothing printed.
    PrintRun::run(f.database, f.traits(), f.values, {10}, PrintRun::Mode::Print, {});
    QCOMPARE(f.calls(), (QStringList{QStringLiteral("open ") + ProgramFolder::dataFile(QStringLiteral("NModel2011.xlt")),
                                     QStringLiteral("markSaved"), QStringLiteral("close"), QStringLiteral("quit")}));
}

void TestOutputRuns::previewSavesTheFileThenShowsTheListedSheets()
{
    OutputFixture f;
    QTemporaryDir home;
    // The slash in the unit would make a folder of the name's first part if it were not cleaned
    // away.
    const QString file = OutputFileNames::previewFile(home.path(), QStringLiteral("甲/乙"), QDate(2016, 5, 6));
    writeFile(file, "an earlier preview");
    PrintRun::run(f.database, f.traits(), f.values, {9, 1}, PrintRun::Mode::View, file);
    // Both sheets are filled before the office is made visible, and the previews follow after
    // that, in sheet order although the ticks were 9 and then 1. Asking for print entries as well
    // shows that a preview prints nothing.
    QCOMPARE(f.callsOf({QStringLiteral("activate"), QStringLiteral("preview"), QStringLiteral("visible"), kPrint}),
             (QStringList{QStringLiteral("activate 2"), QStringLiteral("activate 14"), QStringLiteral("visible 1"),
                          QStringLiteral("preview 2"), QStringLiteral("preview 14")}));
    // The earlier preview of the same name is replaced without a question.
    QCOMPARE(readFile(file), FakeSpreadsheet::savedContent());
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
}

void TestOutputRuns::previewFileName_data()
{
    // The name is the cleaned unit, a fixed middle part, the date and the ending. Without a unit
    // it starts at the fixed part, with no separator left over.
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::newRow("slash cleaned") << "甲/乙" << "甲_乙决算报表_表12016-05-06.xls";
    QTest::newRow("no unit") << "" << "决算报表_表12016-05-06.xls";
    QTest::newRow("newline cleaned") << "甲\n乙" << "甲_乙决算报表_表12016-05-06.xls";
    // 100 Chinese characters are 300 bytes: the unit's part is cut to whole characters, the rest stays.
    QTest::newRow("too long for a file name") << QString(100, QChar(0x5355))
                                              << QString(74, QChar(0x5355)) + "决算报表_表12016-05-06.xls";
}

void TestOutputRuns::previewFileName()
{
    QFETCH(QString, unit);
    QFETCH(QString, name);
    const QString path = OutputFileNames::previewFile(QStringLiteral("/home/u"), unit, QDate(2016, 5, 6));
    QCOMPARE(path, QStringLiteral("/home/u/") + name);
    // File systems commonly allow 255 bytes for a name, counted in UTF-8 and not in characters.
    // The fixed part, date and ending take 31 bytes, so 74 characters of 3 bytes give 222 + 31 =
    // 253, while a 75th would make 256.
    QVERIFY(QFileInfo(path).fileName().toUtf8().size() <= 255);
}

void TestOutputRuns::exportPicksTemplateAndProgress_data()
{
    // For 2012 the maximum is 50 + 10 + 10 × 10 + 20 = 180, for ten tables. From 2013 on the
    // eleventh adds 10 and makes 190, and moves the cover from sheet 15 to 16.
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("templateFile");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("cover");
    // The office's start 50, the template 10, 10 per table, the save 20.
    QTest::newRow("2012") << "2012" << "NModel2011.xlt" << 180 << 15;
    QTest::newRow("2013") << "2013" << "NModel2013.xlt" << 190 << 16;
    QTest::newRow("2016") << "2016" << "NModel2015.xlt" << 190 << 16;
}

void TestOutputRuns::exportPicksTemplateAndProgress()
{
    QFETCH(QString, year);
    QFETCH(QString, templateFile);
    QFETCH(int, maximum);
    QFETCH(int, cover);
    OutputFixture f(year);
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("输出.xls"));
    // Each position with the last call made when it was told.
    QList<std::pair<int, QString>> told;
    // The callback notes the position together with the first word of the latest call, so "open
    // /path" becomes "open". A failing QCOMPARE in here ends just the callback; the run goes on
    // and the test still counts as failed.
    ExportRun::run(f.database, f.traits(), f.values, target, [&](int position, int max) {
        QCOMPARE(max, maximum);
        told << std::pair{position, f.calls().isEmpty() ? QString() : f.calls().last().section(QLatin1Char(' '), 0, 0)};
    });
    QCOMPARE(f.calls().first(), QStringLiteral("open ") + ProgramFolder::dataFile(templateFile));
    // The bar creeps while the office starts, then moves with each part of the run as it is done.
    QVERIFY(told.size() > 4);
    // The first position lies inside the office's 50 and comes before any call was made.
    QVERIFY(told[0].first > 0 && told[0].first < 50 && told[0].second.isEmpty());
    QCOMPARE(told[1], (std::pair{50, QString()}));
    QCOMPARE(told[2], (std::pair{60, QStringLiteral("open")}));
    // The tables take steps of 10 from 70 onwards; for 2012 they end at 160. The last step is left
    // out of the loop because the save moves the bar by 20.
    for (int i = 3; i < told.size() - 1; ++i)
        QCOMPARE(told[i].first, told[i - 1].first + 10);
    QCOMPARE(told.last(), (std::pair{maximum, QStringLiteral("saveAs")}));
    // Together with the steps of 10 this fixes how many tables were told: the last one has to end
    // right where the save's share begins.
    QCOMPARE(told[told.size() - 2].first, maximum - 20);
    const QStringList activated = f.callsOf({QStringLiteral("activate")});
    // The cover is filled after the tables and is the last sheet activated before the save.
    QCOMPARE(activated.last(), QStringLiteral("activate %1").arg(cover));
    // An export works unseen: it prints nothing, shows no preview and does not make the office
    // visible.
    QVERIFY(f.callsOf({kPrint, QStringLiteral("preview"), QStringLiteral("visible")}).isEmpty());
    QCOMPARE(f.calls().mid(f.calls().size() - 2), (QStringList{QStringLiteral("close"), QStringLiteral("quit")}));
    QCOMPARE(readFile(target), FakeSpreadsheet::savedContent());
}

void TestOutputRuns::exportReplacesAnExistingFile()
{
    OutputFixture f;
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("old.xls"));
    writeFile(target, "old");
    ExportRun::run(f.database, f.traits(), f.values, target);
    QCOMPARE(readFile(target), FakeSpreadsheet::savedContent());
    // The folder holds the target and nothing else, hidden files included, so the temporary copy
    // is gone once it has taken the old file's place.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.xls")});
}

void TestOutputRuns::failingSaveKeepsTheOldFile()
{
    OutputFixture f;
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("old.xls"));
    writeFile(target, "old");
    // A first run counts the calls up to the save; the second fails there.
    ExportRun::run(f.database, f.traits(), f.values, out.filePath(QStringLiteral("count.xls")));
    QFile::remove(out.filePath(QStringLiteral("count.xls")));
    // The index counts from 0 and failAt from 1, hence the one added: a save found at index 40 is
    // call 41. The expression has to match the whole entry, so it ends in ".*" to take in the
    // path.
    const int save = int(f.calls().indexOf(QRegularExpression(QStringLiteral("saveAs .*")))) + 1;
    // The first run's calls are cleared away so that the second run's are counted from the start
    // again.
    f.journal->calls.clear();
    f.journal->failAt = save;
    try {
        ExportRun::run(f.database, f.traits(), f.values, target);
        QFAIL("the export ended well");
    } catch (const SpreadsheetError &e) {
        // The office's failure names the user's file, not the temporary one it was saving.
        QCOMPARE(e.text(), QStringLiteral("电子表格操作失败：saveAs ") + target);
    }
    // The failed save still ends in a quit, and the user's file keeps its old content.
    QCOMPARE(f.calls().last(), QStringLiteral("quit"));
    QCOMPARE(readFile(target), QByteArray("old"));
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.xls")});

    // A rename that fails (the target is a folder with something in it) leaves no temporary file either.
    f.journal->calls.clear();
    // Zero switches the failure off, so this time the save itself succeeds and the trouble comes
    // from the target.
    f.journal->failAt = 0;
    const QString folder = out.filePath(QStringLiteral("folder.xls"));
    writeFile(QDir(folder).filePath(QStringLiteral("inside")), "x");
    try {
        ExportRun::run(f.database, f.traits(), f.values, folder);
        QFAIL("the export into a folder's name ended well");
    } catch (const QzError &e) {
        QCOMPARE(e.text(), QStringLiteral("无法保存文件“%1”：已有同名的文件夹。").arg(folder));
    }
    // Folders are listed as well, because the target is one; it has to survive along with the old
    // file.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("folder.xls"), QStringLiteral("old.xls")}));
}

void TestOutputRuns::exportThatCannotWriteSaysWhy_data()
{
    // "<out>" stands for a writable folder, "<disk>" for a small disk of its own, which "disk" leaves as
    // SmallDisk::Left says.
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("disk");
    QTest::addColumn<QString>("why");
    // Minus one stands for a row without a disk; it lies outside the values of SmallDisk::Left
    // used below.
    const int none = -1;
    QTest::newRow("folder missing") << "<out>/无此文件夹/a.xls" << none << "文件夹不存在";
    QTest::newRow("folder is a file") << "<out>/file/a.xls" << none << "文件夹不存在（路径中的“<out>/file”是一个文件）";
    // Linux takes no new file in this folder even from root, so the row holds whichever user runs
    // the tests.
    QTest::newRow("folder takes no file") << "/proc/sys/a.xls" << none << "没有写入权限";
    QTest::newRow("disk full") << "<disk>/a.xls" << int(SmallDisk::Left::NoByte) << "磁盘已满";
    QTest::newRow("disk read-only") << "<disk>/a.xls" << int(SmallDisk::Left::ReadOnly) << "没有写入权限（磁盘是只读的）";
}

// The reason is the user's folder's, in the words of every other file message, and it is told before the office
// starts.
void TestOutputRuns::exportThatCannotWriteSaysWhy()
{
    QFETCH(QString, target);
    QFETCH(int, disk);
    QFETCH(QString, why);
    OutputFixture f;
    QTemporaryDir out;
    // A plain file where the second row's path expects a folder.
    writeFile(out.filePath(QStringLiteral("file")), "x");
    // Declared after the temporary folder and so destroyed before it: the disk goes while the
    // folder it was mounted in still exists. It is optional because the rows without a disk must
    // not need the right to mount.
    std::optional<SmallDisk> small;
    if (disk >= 0) {
        small.emplace(out.filePath(QStringLiteral("disk")), 64, SmallDisk::Left(disk));
        if (!small->mounted())
            QSKIP("mounting a small file system needs the right to mount");
    }
    // The real paths are known only now, so the marks are replaced here, in the expected reason
    // too, since that may quote a folder.
    target.replace(QLatin1String("<disk>"), out.filePath(QStringLiteral("disk")));
    target.replace(QLatin1String("<out>"), out.path());
    why.replace(QLatin1String("<out>"), out.path());
    // For a row without a disk the folder does not exist and the list is empty both times, so the
    // comparison at the end holds there as well.
    const auto onTheDisk = [&] {
        return QDir(out.filePath(QStringLiteral("disk"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // Taken before either attempt: the full disk may already hold something, and what counts is
    // that nothing is added or lost.
    const QStringList before = onTheDisk();
    try {
        ExportRun::run(f.database, f.traits(), f.values, target);
        QFAIL("the export ended well");
    } catch (const QzError &e) {
        QCOMPARE(e.text(), QStringLiteral("无法保存文件“%1”：%2。").arg(target, why));
    }
    // No start at all, which is stronger than an empty journal of calls: the folder is tried
    // before the office is asked for.
    QCOMPARE(f.journal->starts, 0);
    QVERIFY(!QFileInfo::exists(target));
    // A workbook handed out as it is (导出模板) is told the same way.
    try {
        WorkbookSave::place(ProgramFolder::dataFile(QStringLiteral("Biao3N.xls")), target);
        QFAIL("the copy ended well");
    } catch (const QzError &e) {
        QCOMPARE(e.text(), QStringLiteral("无法保存文件“%1”：%2。").arg(target, why));
    }
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(onTheDisk(), before);
}

// A disk that runs out of room while the workbook is written: the same reason, and neither the target nor the
// temporary copy is left on it.
void TestOutputRuns::saveThatRunsOutOfRoomLeavesNothing()
{
    QTemporaryDir out;
    const QString source = out.filePath(QStringLiteral("big.xls"));
    // The source has to be larger than the small disk, so that the copy begins and then runs out
    // of room midway.
    writeFile(source, QByteArray(256 * 1024, 'x'));
    // Declared after the temporary folder, so it is given up before that folder is removed.
    const SmallDisk disk(out.filePath(QStringLiteral("disk")), 64);
    if (!disk.mounted())
        QSKIP("mounting a small file system needs the right to mount");
    const QString target = out.filePath(QStringLiteral("disk/a.xls"));
    try {
        WorkbookSave::place(source, target);
        QFAIL("the copy ended well");
    } catch (const QzError &e) {
        QCOMPARE(e.text(), QStringLiteral("无法保存文件“%1”：磁盘已满。").arg(target));
    }
    // Hidden entries count too, so half a temporary copy with a leading dot would fail the
    // comparison.
    QCOMPARE(QDir(out.filePath(QStringLiteral("disk"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{});
}

void TestOutputRuns::officeThatCannotStartEndsWithItsError()
{
    OutputFixture f;
    f.journal->refuseStart = true;
    // The folder must be one that can be written to. The export tries it before starting the
    // office, and a bad folder would end in that error instead of the office's.
    QVERIFY_THROWS_EXCEPTION(SpreadsheetError, ExportRun::run(f.database, f.traits(), f.values, QStringLiteral("/tmp/x.xls")));
    QVERIFY_THROWS_EXCEPTION(SpreadsheetError,
                             PrintRun::run(f.database, f.traits(), f.values, {0}, PrintRun::Mode::Print, {}));
    // Not even a quit is recorded, since there was no running office to end.
    QVERIFY(f.calls().isEmpty());
}


void TestOutputRuns::saveWithoutTheFillIsRefused_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("officeFolders");
    QTest::addColumn<QString>("why");
    // A regular expression: the count of further differences is optional, because a run with a
    // single difference does not mention one. A3 is the first sheet's unit line, which the fixture
    // fills with its own unit name.
    const QString differs = QStringLiteral("电子表格程序保存的工作簿与填写的内容不符（工作表“第1页”的 A3 填写的是“单位：测试单位”，"
                                           "保存的是空白(，共 \\d+ 处不符)?）");
    const QString folders = QStringLiteral("电子表格程序无法在文件夹“/x/tmp”中写入临时文件：磁盘已满");
    QTest::newRow("export") << false << QString() << differs;
    // The folder message is meant literally, so it is escaped before it joins the same expression
    // as the other reason.
    QTest::newRow("export, the office without room for its files") << false << folders << QRegularExpression::escape(folders);
    QTest::newRow("preview") << true << QString() << differs;
}

// An application that saved an empty workbook of the template's sheets: the export or preview is refused, saying
// where the saved workbook falls short (or what kept the office from its files), and the user's file stays as it
// was, nothing beside it.
void TestOutputRuns::saveWithoutTheFillIsRefused()
{
    QFETCH(bool, preview);
    QFETCH(QString, officeFolders);
    QFETCH(QString, why);
    OutputFixture f;
    // The save itself reports success; the emptiness comes to light when the saved workbook is
    // compared with what was filled in.
    f.journal->savesEmpty = true;
    // Empty in two of the rows, where the office has no trouble with its folders to report and the
    // difference itself is the reason.
    f.journal->workFolderFailure = officeFolders;
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("输出.xls"));
    writeFile(target, "the user's earlier workbook");
    try {
        if (preview)
            PrintRun::run(f.database, f.traits(), f.values, {0}, PrintRun::Mode::View, target);
        else
            ExportRun::run(f.database, f.traits(), f.values, target);
        QFAIL("the run ended well");
    } catch (const QzError &e) {
        // The path is escaped because its dots would match any character, while the reason is an
        // expression already. The anchors keep extra words around the message from passing.
        const QRegularExpression expected(QStringLiteral("^无法保存文件“%1”：%2。$").arg(QRegularExpression::escape(target), why));
        QVERIFY2(expected.match(e.text()).hasMatch(), qPrintable(e.text()));
        // When the office's folder is the cause, the user is told of the folder, and the
        // difference that brought it to light moves into the details.
        if (!officeFolders.isEmpty())
            QVERIFY2(e.details().startsWith(QStringLiteral("电子表格程序保存的工作簿与填写的内容不符")), qPrintable(e.details()));
    }
    // Read back once and then refused: the run does not try the save a second time.
    QCOMPARE(f.journal->readBacks.size(), 1);
    // The check comes before the showing, so a preview that falls short does not appear on screen.
    QCOMPARE(f.callsOf({QStringLiteral("preview")}), QStringList());
    QCOMPARE(f.calls().last(), QStringLiteral("quit"));
    QCOMPARE(readFile(target), QByteArray("the user's earlier workbook"));
    // The rejected copy is removed too, hidden or not; the user's earlier workbook is left alone
    // in the folder.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("输出.xls")});
}
// The fake office needs no windows, so these tests run on a core application without a display.
QTEST_GUILESS_MAIN(TestOutputRuns)
#include "tst_output_runs.moc"
