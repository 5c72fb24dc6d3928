// The print dialog and the export command as a user meets them, on the fake spreadsheet.
#include "frame/YearFixture.h"
#include "support/FakeSpreadsheet.h"
#include "support/QueuedInput.h"
#include "support/TestFiles.h"
#include "ui/common/CommandWrapper.h"
#include "ui/output/ExportReportTables.h"
#include "ui/output/TfrmPrintRep.h"
#include "ui/output/TfrmPrintRepO.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Returns the texts of the ticked items from top to bottom, whatever order they were clicked in,
// so the expected lists are written in list order. The dialog must hold a QListWidget named chklb,
// since the pointer found is used straight away.
QStringList ticked(QDialog &dialog)
{
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("chklb"));
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            items << list->item(i)->text();
    return items;
}

// Sends a real mouse click to the middle of an item's row. The event goes to the viewport because
// visualItemRect gives its rectangle in viewport coordinates. The row must be laid out by then, so
// callers wait until the dialog is exposed. The index counts from 0: index 2 is the item that
// begins "3、".
void clickItem(QDialog &dialog, int index)
{
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("chklb"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
}

// Presses a button by object name through its click() method, without a mouse event, so it works
// before the window is exposed and moves no focus. B has to fit the widget's class, because
// findChild matches type and name together: AdvbnselAll is a QPushButton, AdvbnPrintA a
// QToolButton.
template <class B>
void click(QDialog &dialog, const char *name)
{
    dialog.findChild<B *>(QString::fromLatin1(name))->click();
}

// A year open as the main window leaves it, with the fake spreadsheet and the home folder in a temporary place.
struct DialogFixture : YearFixture
{
    // The year decides which dialog a test pairs the fixture with: the default 2015 goes with
    // TfrmPrintRep, and the tests of TfrmPrintRepO pass 2010. The base and the members are built
    // before this body runs, so the temporary folder already exists when HOME is pointed at it.
    explicit DialogFixture(const QString &year = QStringLiteral("2015")) : YearFixture(year)
    {
        journal = FakeSpreadsheet::install();
        savedHome = qgetenv("HOME");
        // Files the program writes to the home folder then land in the temporary one, where a test
        // can list the whole content without meeting files of the user running it.
        qputenv("HOME", home.path().toLocal8Bit());
        // The slash is there on purpose: it cannot stand in a file name, and the preview tests
        // expect it as an underscore, "青禾_研究所决算报表_…".
        gsUnitName = QStringLiteral("青禾/研究所");
    }
    // HOME is put back while the temporary folder still exists, because members are destroyed
    // after this body. The folder goes with its QTemporaryDir, so no later test finds HOME
    // pointing at a deleted folder.
    ~DialogFixture()
    {
        qputenv("HOME", savedHome);
        FakeSpreadsheet::uninstall();
    }

    QTemporaryDir home;
    QByteArray savedHome;
    // Shared with the fake spreadsheet: a test sets its switches before a run (refuseStart,
    // savesEmpty, failOn, onCall) and afterwards reads what the run left in it (starts, calls,
    // jobNames, failedOn).
    std::shared_ptr<FakeSpreadsheet::Journal> journal;
};

} // namespace

// Each test builds its own DialogFixture, drives a dialog or ExportReportTables, and then compares
// three traces: the calls in the fake's journal, the message boxes in f.shown(), and the files in
// the temporary home folder. File dialogs are answered in advance through UiSeams::queueFileName,
// so a name has to be queued before the export starts.
class TestPrintDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsWithItsItemTicked_data();
    void showsWithItsItemTicked();
    void clickTicksAndUnticks();
    void longItemsWrapInTheirRows();
    void restoringAfterMinimisingKeepsTheTicks();
    void nothingTickedPrintsNothingAndSaysNothing();
    void printNamesEachJobAfterItsSheet();
    void clickQueuedDuringARunIsDropped_data();
    void clickQueuedDuringARunIsDropped();
    void previewWritesItsFileInTheHomeFolder();
    void exportAsksForTheFile_data();
    void exportAsksForTheFile();
    void exportThatCannotStartTheOfficeShowsWhy();
    void exportOverAnEarlierFileThatTheOfficeSavedEmptyIsRefused();
    void anOfficeFailingAfterTheOutputIsNoFailure_data();
    void anOfficeFailingAfterTheOutputIsNoFailure();
    void failedOutputShowsWhyOnceTheOfficeIsGone_data();
    void failedOutputShowsWhyOnceTheOfficeIsGone();
    void legacyDialogShowsWithItsItemTicked_data();
    void legacyDialogShowsWithItsItemTicked();
    void legacyDialogKeepsTheFocusOnTheListAndIgnoresEnterAndEsc();
    void bothDialogsCentreOnTheirOwnerAndStayOnEsc_data();
    void bothDialogsCentreOnTheirOwnerAndStayOnEsc();
    void legacyPreviewWritesTheCoverFileAndTheWorkbookFile();
};

void TestPrintDialog::showsWithItsItemTicked_data()
{
    // An index of -1 leaves nTableIndex at the dialog's own default, which must tick the first
    // item. Other values count from 0, so 4 stands for item "5、" and 11 for item "12、".
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    QTest::newRow("main window") << -1 << "1、资产负债简表";
    QTest::newRow("entry window on 表五") << 4 << "5、对独联体及东欧国家引智专项经费支出明细表";
    QTest::newRow("entry window on 合法提示") << 11 << "12、封面";
}

void TestPrintDialog::showsWithItsItemTicked()
{
    QFETCH(int, index);
    QFETCH(QString, item);
    DialogFixture f;
    TfrmPrintRep dialog;
    // Set before show(), because the tick is placed when the dialog opens.
    if (index >= 0)
        dialog.nTableIndex = index;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("打印报表"));
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("chklb"))->count(), 12);
    dialog.show();
    QCOMPARE(ticked(dialog), QStringList{item});
}

void TestPrintDialog::clickTicksAndUnticks()
{
    DialogFixture f;
    TfrmPrintRep dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Opening ticked item 0 already, so this click adds a second tick. The next one, on item 0,
    // takes the first away and leaves only item 2.
    clickItem(dialog, 2);
    QCOMPARE(ticked(dialog), (QStringList{QStringLiteral("1、资产负债简表"), QStringLiteral("3、引进人才专家经费支出明细表")}));
    clickItem(dialog, 0);
    QCOMPARE(ticked(dialog), QStringList{QStringLiteral("3、引进人才专家经费支出明细表")});
    click<QPushButton>(dialog, "AdvbnselAll");
    QCOMPARE(ticked(dialog).size(), 12);
}

// An item wider than the list (the “拨出经费” table's, in the program's fonts) goes on in a second line of its
// row: no item runs past the list or is cut.
void TestPrintDialog::longItemsWrapInTheirRows()
{
    DialogFixture f;
    TfrmPrintRep twelve;
    TfrmPrintRepO ten;
    for (QDialog *dialog : std::initializer_list<QDialog *>{&twelve, &ten}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("chklb"));
        for (int i = 0; i < list->count(); ++i) {
            // Rows are measured as the view laid them out, so a row wider than the viewport would
            // mean that its text runs out of sight.
            const QRect row = list->visualItemRect(list->item(i));
            QVERIFY2(row.width() <= list->viewport()->width(), qPrintable(list->item(i)->text()));
            // Lays the text out again with word wrap, at the row's width less 26 pixels. The
            // height of 1000 is just ample room; what counts is the height that comes back. A text
            // needing two lines in a row one line high would fail the next check.
            const QRect text = list->fontMetrics().boundingRect(QRect(0, 0, row.width() - 26, 1000), Qt::TextWordWrap,
                                                                 list->item(i)->text());
            QVERIFY2(text.height() <= row.height(), qPrintable(list->item(i)->text()));
        }
        QVERIFY(!list->horizontalScrollBar()->isVisible());
    }
}

// The window system shows the dialog again when it is restored; only an opening ticks the item of nTableIndex.
void TestPrintDialog::restoringAfterMinimisingKeepsTheTicks()
{
    DialogFixture f;
    TfrmPrintRep dialog;
    dialog.nTableIndex = 2;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Item 2 was ticked by the opening, so this click unticks it, and items 5 and 7 are ticked
    // instead. The choice thus leaves out the item of nTableIndex: were the restore to tick again,
    // item 2 would come back and the last comparison would fail.
    clickItem(dialog, 2);
    clickItem(dialog, 5);
    clickItem(dialog, 7);
    const QStringList chosen{QStringLiteral("6、引智成果推广费支出明细表"), QStringLiteral("8、引进人才专项费用“拨出经费”科目余额明细表")};
    QCOMPARE(ticked(dialog), chosen);
    dialog.showMinimized();
    dialog.showNormal();
    QCOMPARE(ticked(dialog), chosen);
}

void TestPrintDialog::nothingTickedPrintsNothingAndSaysNothing()
{
    DialogFixture f;
    TfrmPrintRep dialog;
    dialog.show();
    click<QPushButton>(dialog, "AdvbnDelAll");
    click<QToolButton>(dialog, "AdvbnPrintA");
    // The office is started even with nothing ticked. The run shows its emptiness by having no
    // print call and no message, not by skipping the start.
    QCOMPARE(f.journal->starts, 1);
    QVERIFY(f.journal->calls.filter(QRegularExpression(QStringLiteral("^print "))).isEmpty());
    QVERIFY(f.shown().isEmpty());
    QVERIFY(dialog.isVisible());
    QVERIFY(ticked(dialog).isEmpty());
}

void TestPrintDialog::printNamesEachJobAfterItsSheet()
{
    DialogFixture f;
    TfrmPrintRep dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    clickItem(dialog, 2);
    click<QToolButton>(dialog, "AdvbnPrintA");
    // Items and sheets are not numbered alike. Item 0 is ticked from the opening and prints sheet
    // 1, while item 2 covers sheets 3 and 4. Two ticks therefore give three jobs, each named after
    // its sheet number and not after its item.
    QCOMPARE(f.journal->calls.filter(QRegularExpression(QStringLiteral("^print "))),
             (QStringList{QStringLiteral("print 1"), QStringLiteral("print 3"), QStringLiteral("print 4")}));
    QCOMPARE(f.journal->jobNames, (QStringList{QStringLiteral("第1页 决算报表"), QStringLiteral("第3页 决算报表"),
                                               QStringLiteral("第4页 决算报表")}));
}

// The user clicks again while the office runs: the main window's 输出EXCEL while an export runs (the progress
// window used to deliver it, nesting a second export in the first), the dialog's 打印 while a print runs (it
// used to wait and start a second print after the first). Neither runs.
void TestPrintDialog::clickQueuedDuringARunIsDropped_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("输出EXCEL during an export") << true;
    QTest::newRow("打印 during a print") << false;
}

void TestPrintDialog::clickQueuedDuringARunIsDropped()
{
    QFETCH(bool, exporting);
    DialogFixture f;
    QPushButton mainWindowButton(QStringLiteral("输出EXCEL"));
    // This button plays the main window's command. The slot goes through guarded, as the repeated
    // click has to pass the same way as the first one.
    connect(&mainWindowButton, &QPushButton::clicked, guarded([](bool) { ExportReportTables(nullptr); }));
    TfrmPrintRep dialog;
    QWidget *again = &mainWindowButton;
    if (exporting) {
        mainWindowButton.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindowButton));
        // Two names are queued although one export is expected. A second export would then find an
        // answer for its file dialog, run on, and show up as a second start.
        for (const char *name : {"a.xls", "b.xls"})
            UiSeams::instance().queueFileName(QDir(f.home.path()).filePath(QString::fromLatin1(name)));
    } else {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        again = dialog.findChild<QToolButton *>(QStringLiteral("AdvbnPrintA"));
    }
    // The fake reports its calls here while the run is under way. At the first "open " a click on
    // the same button is put in the event queue. The flag lives in the mutable lambda, so later
    // opens queue no further click.
    f.journal->onCall = [again, queued = false](const QString &call) mutable {
        if (!queued && call.startsWith(QLatin1String("open "))) {
            queueClick(again);
            queued = true;
        }
    };
    QTest::mouseClick(again, Qt::LeftButton);
    // The callback is removed first, then the events still waiting are delivered. A click that was
    // merely postponed would start its run here, before the counts are checked, so a late second
    // run is caught as well as a nested one.
    f.journal->onCall = {};
    QCoreApplication::processEvents();
    QCOMPARE(f.journal->starts, 1);
    // An export that ran leaves one box, its closing message. A print says nothing, so it is
    // counted by its sheets: only item 0 is ticked, which makes one print call.
    if (exporting)
        QCOMPARE(f.shown().size(), 1);
    else
        QCOMPARE(f.journal->calls.filter(QRegularExpression(QStringLiteral("^print "))).size(), 1);
}

void TestPrintDialog::previewWritesItsFileInTheHomeFolder()
{
    DialogFixture f;
    // The file name carries the date, so the clock is fixed to make the name predictable.
    Clock::setSource([] { return QDateTime(QDate(2016, 5, 6), QTime(9, 0)); });
    TfrmPrintRep dialog;
    dialog.nTableIndex = 1;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The opening ticked item 1, which is sheet 2, and this adds item 9, which is sheet 14. Hence
    // the previews 2 and 14 below.
    clickItem(dialog, 9);
    click<QToolButton>(dialog, "AdvbnPrintView");
    // The name runs together without separators: unit name, "决算报表_表1", then the date 2016-05-06.
    const QString file = QDir(f.home.path()).filePath(QStringLiteral("青禾_研究所决算报表_表12016-05-06.xls"));
    QVERIFY2(QFileInfo::exists(file), qPrintable(f.journal->calls.join(QLatin1Char('\n'))));
    // Saved once, through temporary files that are gone.
    const QStringList saves = f.journal->calls.filter(QRegularExpression(QStringLiteral("^saveAs ")));
    QCOMPARE(saves.size(), 1);
    // mid(7) drops the seven characters of "saveAs " and leaves the path the office was told to
    // save to. That path must be gone by now, while the final file exists under its own name.
    QVERIFY(!QFileInfo::exists(saves.first().mid(7)));
    // QDir::Hidden makes leftover files with a leading dot count too, so the final file has to be
    // the single one in the folder.
    QCOMPARE(QDir(f.home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
    const QStringList previews = f.journal->calls.filter(QRegularExpression(QStringLiteral("^preview ")));
    QCOMPARE(previews, (QStringList{QStringLiteral("preview 2"), QStringLiteral("preview 14")}));
    QVERIFY(f.shown().isEmpty());
}

void TestPrintDialog::exportAsksForTheFile_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("answer"); // relative to the home folder; "-" cancels
    QTest::addColumn<int>("starts");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancel") << "2013" << "-" << 0 << "";
    // The path ends in a slash, so it names a folder and no file. It is refused before the office
    // starts, which is why starts is 0.
    QTest::newRow("no file name") << "2013" << "某文件夹/" << 0 << "没有录入的文件名称，请录入文件名称";
    // %1 takes the full path, known only once the temporary folder exists, so the test fills it
    // in. The space in the name checks that such a path goes through unharmed.
    QTest::newRow("2013 saved") << "2013" << "输出 2013.xls" << 1 << "输出完成！\n\r文件在\"%1\"\n\r中请查看";
    QTest::newRow("2016 saved") << "2016" << "b.xls" << 1 << "输出完成！\n\r文件在\"%1\"\n\r中请查看";
    QTest::newRow("2010 cancel") << "2010" << "-" << 0 << "";
    QTest::newRow("2010 no file name") << "2010" << "某文件夹/" << 0 << "没有录入的文件名称，请录入文件名称";
    QTest::newRow("2010 saved") << "2010" << "c.xls" << 1 << "输出完成！\n\r文件在\"%1\"\n\r中请查看";
}

void TestPrintDialog::exportAsksForTheFile()
{
    QFETCH(QString, year);
    QFETCH(QString, answer);
    QFETCH(int, starts);
    QFETCH(QString, message);
    DialogFixture f(year);
    // An empty path is what a cancelled file dialog gives back, and "-" is how the data rows ask
    // for it.
    const QString path = answer == QLatin1String("-") ? QString() : QDir(f.home.path()).filePath(answer);
    UiSeams::instance().queueFileName(path);
    RunCommand([] { ExportReportTables(nullptr); });
    QCOMPARE(f.journal->starts, starts);
    QCOMPARE(f.shown(), message.isEmpty() ? QStringList()
                                           : QStringList{message.contains(QLatin1String("%1")) ? message.arg(path) : message});
    if (starts)
        QCOMPARE(readFile(path), FakeSpreadsheet::savedContent());
}

void TestPrintDialog::exportThatCannotStartTheOfficeShowsWhy()
{
    DialogFixture f;
    f.journal->refuseStart = true;
    // The name is asked for before the office is started, as the cancelled exports with no start
    // show. Without an answer here the run would not reach the refusal.
    UiSeams::instance().queueFileName(QDir(f.home.path()).filePath(QStringLiteral("a.xls")));
    RunCommand([] { ExportReportTables(nullptr); });
    QCOMPARE(f.shown(), QStringList{QStringLiteral("无法启动电子表格程序：测试中拒绝启动。")});
}

// 输出EXCEL over the user's earlier workbook, the office saving its sheets empty: one box says why, no word of
// success, and the earlier workbook stays as it was.
void TestPrintDialog::exportOverAnEarlierFileThatTheOfficeSavedEmptyIsRefused()
{
    DialogFixture f;
    f.journal->savesEmpty = true;
    const QString target = QDir(f.home.path()).filePath(QStringLiteral("输出.xls"));
    writeFile(target, "the earlier export");
    UiSeams::instance().queueFileName(target);
    RunCommand([] { ExportReportTables(nullptr); });
    QCOMPARE(f.shown().size(), 1);
    // Only the beginning is compared, up to the opening bracket. What follows names the first
    // differing cell and depends on what the fill wrote.
    QVERIFY2(f.shown().first().startsWith(QStringLiteral("无法保存文件“%1”：电子表格程序保存的工作簿与填写的内容不符（").arg(target)),
             qPrintable(f.shown().first()));
    QCOMPARE(readFile(target), QByteArray("the earlier export"));
}

void TestPrintDialog::anOfficeFailingAfterTheOutputIsNoFailure_data()
{
    QTest::addColumn<QString>("command"); // 输出EXCEL, 打印 or 预览
    QTest::newRow("export") << "输出EXCEL";
    QTest::newRow("print") << "打印";
    QTest::newRow("preview") << "预览";
}

// The workbook placed over the user's earlier file, every sheet printed or shown: an office that then fails to
// close the workbook is no failed output, and the export still tells where its file is.
void TestPrintDialog::anOfficeFailingAfterTheOutputIsNoFailure()
{
    QFETCH(QString, command);
    DialogFixture f;
    // failOn names the call that the fake lets fail. Closing comes after the file is in place or
    // the sheets are out, so the failure hits a run whose work is done.
    f.journal->failOn = QStringLiteral("close");
    const QString target = QDir(f.home.path()).filePath(QStringLiteral("输出.xls"));
    if (command == QStringLiteral("输出EXCEL")) {
        writeFile(target, "the earlier export");
        UiSeams::instance().queueFileName(target);
        RunCommand([] { ExportReportTables(nullptr); });
        QCOMPARE(f.shown(), QStringList{QStringLiteral("输出完成！\n\r文件在\"%1\"\n\r中请查看").arg(target)});
        // The message alone could be shown over an untouched file. The changed content proves that
        // the new workbook did replace the earlier one.
        QVERIFY(readFile(target) != QByteArray("the earlier export"));
    } else {
        TfrmPrintRep dialog;
        dialog.nTableIndex = 1;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        click<QToolButton>(dialog, command == QStringLiteral("打印") ? "AdvbnPrintA" : "AdvbnPrintView");
        QCOMPARE(f.shown(), QStringList{});
    }
    // Without this check the test would also pass if close were never called and nothing had
    // failed. The last call must then be quit: a failed close does not keep the office from being
    // ended.
    QVERIFY(f.journal->failedOn);
    QCOMPARE(f.journal->calls.last(), QStringLiteral("quit"));
}

void TestPrintDialog::failedOutputShowsWhyOnceTheOfficeIsGone_data()
{
    QTest::addColumn<QString>("command"); // 输出EXCEL, 打印 or 预览
    // An empty string lets no call fail; the target folder that does not exist is then the cause.
    QTest::addColumn<QString>("failing"); // the call that fails; none when the target is refused before
    QTest::addColumn<QString>("target");  // of the export, relative to the home folder
    QTest::addColumn<QString>("said");    // how the message begins
    // <home> is replaced in the test, because the temporary folder's path is not known when the
    // rows are built.
    QTest::newRow("export, no such folder") << "输出EXCEL" << "" << "无此文件夹/a.xls"
                                            << "无法保存文件“<home>/无此文件夹/a.xls”：文件夹不存在。";
    QTest::newRow("export, save refused") << "输出EXCEL" << "saveAs" << "a.xls" << "电子表格操作失败：saveAs ";
    // The dialog is opened with nTableIndex 1, whose sheet is 2, so the message names "print 2".
    QTest::newRow("print refused") << "打印" << "print" << "" << "电子表格操作失败：print 2";
    QTest::newRow("preview, save refused") << "预览" << "saveAs" << "" << "电子表格操作失败：saveAs ";
}

// A failed export, print or preview is told in a box, after the office was quit and the progress window went.
void TestPrintDialog::failedOutputShowsWhyOnceTheOfficeIsGone()
{
    QFETCH(QString, command);
    QFETCH(QString, failing);
    QFETCH(QString, target);
    QFETCH(QString, said);
    DialogFixture f;
    said.replace(QLatin1String("<home>"), f.home.path());
    f.journal->failOn = failing;
    // Both flags start at the value that fails the test. If no box appeared, the callback would
    // not run and the checks at the end would still report it.
    bool officeGone = false;
    bool progressShown = true;
    // Runs while the message box is up, the one moment at which the order of office, progress
    // window and box can be seen. It holds references to the locals above, so it is removed again
    // before they go out of scope.
    UiSeams::instance().setWhileBoxShown([&](const UiSeams::ShownBox &) {
        // An empty journal counts as gone: an export refused because of its folder makes no call,
        // so there is no quit to look for.
        officeGone = f.journal->calls.isEmpty() || f.journal->calls.last() == QLatin1String("quit");
        progressShown = false;
        // Goes by the object name and not by visibility, so a progress window that was merely
        // hidden and still exists counts as present.
        for (QWidget *w : QApplication::topLevelWidgets())
            progressShown = progressShown || w->objectName() == QLatin1String("ProgressWindow");
    });
    if (command == QStringLiteral("输出EXCEL")) {
        UiSeams::instance().queueFileName(QDir(f.home.path()).filePath(target));
        RunCommand([] { ExportReportTables(nullptr); });
    } else {
        TfrmPrintRep dialog;
        dialog.nTableIndex = 1;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        click<QToolButton>(dialog, command == QStringLiteral("打印") ? "AdvbnPrintA" : "AdvbnPrintView");
    }
    UiSeams::instance().setWhileBoxShown({});
    QCOMPARE(f.shown().size(), 1);
    QVERIFY2(f.shown().first().startsWith(said), qPrintable(f.shown().first()));
    QVERIFY(officeGone);
    QVERIFY(!progressShown);
}

void TestPrintDialog::legacyDialogShowsWithItsItemTicked_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("item");
    QTest::newRow("main window") << -1 << "1、资产负债简表";
    // This dialog has ten items, so the cover is index 9 here, where the dialog of twelve has it
    // at 11.
    QTest::newRow("entry window on 合法提示") << 9 << "10、封面";
}

// Ticked on every showing: only the item of nTableIndex, whatever was ticked before.
void TestPrintDialog::legacyDialogShowsWithItsItemTicked()
{
    QFETCH(int, index);
    QFETCH(QString, item);
    DialogFixture f(QStringLiteral("2010"));
    TfrmPrintRepO dialog;
    if (index >= 0)
        dialog.nTableIndex = index;
    QCOMPARE(dialog.findChild<QListWidget *>(QStringLiteral("chklb"))->count(), 10);
    dialog.show();
    QCOMPARE(ticked(dialog), QStringList{item});
    QCOMPARE(dialog.size(), QSize(449, 349));
    // Ticks everything before hiding, so that the second showing has ticks to clear. With
    // nTableIndex changed to 4, exactly item "5、" may remain. This is a hide and a new show,
    // unlike the minimise and restore tested for the other dialog.
    click<QPushButton>(dialog, "AdvbnselAll");
    dialog.hide();
    dialog.nTableIndex = 4;
    dialog.show();
    QCOMPARE(ticked(dialog), QStringList{QStringLiteral("5、对独联体及东欧国家引智专项经费支出明细表")});
}

void TestPrintDialog::legacyDialogKeepsTheFocusOnTheListAndIgnoresEnterAndEsc()
{
    DialogFixture f(QStringLiteral("2010"));
    TfrmPrintRepO dialog;
    dialog.show();
    // Waits for the window to be active, not just exposed: QApplication::focusWidget() returns
    // null as long as no window of the application has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("chklb"));
    QCOMPARE(QApplication::focusWidget(), list);
    auto *selectAll = dialog.findChild<QPushButton *>(QStringLiteral("AdvbnselAll"));
    // A mouse click and not the click() helper, since only a real press could move the focus to
    // the button. That it stays on the list is what the check below is about.
    QTest::mouseClick(selectAll, Qt::LeftButton);
    QCOMPARE(ticked(dialog).size(), 10);
    QCOMPARE(QApplication::focusWidget(), list);
    // A plain QDialog closes on Esc, and Return presses its default button. Here the dialog must
    // stay open, and the count of 0 starts shows that Return set off no print or preview.
    QTest::keyClick(list, Qt::Key_Escape);
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(f.journal->starts, 0);
    // Alt+X is the key that does close the dialog. The check is retried for a while because the
    // closing may take a turn of the event loop.
    QTest::keyClick(list, Qt::Key_X, Qt::AltModifier);
    QTRY_VERIFY(!dialog.isVisible());
}

void TestPrintDialog::bothDialogsCentreOnTheirOwnerAndStayOnEsc_data()
{
    QTest::addColumn<QString>("year");
    QTest::newRow("2011 onward") << "2015";
    QTest::newRow("through 2010") << "2010";
}

// Centred on the window that opened it, without a minimise box of its own, open after Esc, and never left
// minimised.
void TestPrintDialog::bothDialogsCentreOnTheirOwnerAndStayOnEsc()
{
    QFETCH(QString, year);
    DialogFixture f(year);
    QWidget owner;
    owner.setGeometry(100, 80, 1000, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    // Declared after owner, so it is destroyed first. The dialog is also a child of owner: in the
    // opposite order owner would delete it and the unique_ptr would delete it again.
    std::unique_ptr<QDialog> dialog;
    if (year == "2010")
        dialog = std::make_unique<TfrmPrintRepO>(&owner);
    else
        dialog = std::make_unique<TfrmPrintRep>(&owner);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QPoint off = dialog->frameGeometry().center() - owner.frameGeometry().center();
    // Window frames may shift the centres a little, so the sum of both distances may reach 30
    // pixels: an offset of 10 and -15 makes 25 and passes, 20 and 15 makes 35 and fails.
    QVERIFY2(off.manhattanLength() <= 30, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    // A window manager that keeps a minimise box anyway minimises the dialog with its owner: both come back.
    dialog->setWindowState(Qt::WindowMinimized);
    // The dialog was minimised just before, so both windows are down at this point, and the test
    // waits until neither is.
    owner.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!dialog->isMinimized() && !owner.isMinimized());
}

// Items 0, 2 and 9 previewed: sheets 1, 3, 4 and 13, the cover file saved before the workbook file, both right
// in the home folder.
void TestPrintDialog::legacyPreviewWritesTheCoverFileAndTheWorkbookFile()
{
    DialogFixture f(QStringLiteral("2010"));
    Clock::setSource([] { return QDateTime(QDate(2010, 3, 5), QTime(9, 0)); });
    TfrmPrintRepO dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    clickItem(dialog, 2);
    clickItem(dialog, 9);
    // The preview button has another object name in this dialog than in TfrmPrintRep, where it is
    // AdvbnPrintView.
    click<QToolButton>(dialog, "AdvGlowButton1");
    // The fixed clock is needed only while the file names are made; an empty source takes it away
    // for what runs later.
    Clock::setSource({});
    QCOMPARE(f.journal->calls.filter(QRegularExpression(QStringLiteral("^preview "))),
             (QStringList{QStringLiteral("preview 1"), QStringLiteral("preview 3"), QStringLiteral("preview 4"),
                          QStringLiteral("preview 13")}));
    // Sorted by name, so the comparison does not hang on the order in which the file system lists
    // files. "FM" marks the cover file and comes before "表1".
    QCOMPARE(QDir(f.home.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("青禾_研究所决算报表_FM2010-03-05.xls"), QStringLiteral("青禾_研究所决算报表_表12010-03-05.xls")}));
    QCOMPARE(f.journal->calls.filter(QRegularExpression(QStringLiteral("^saveAs "))).size(), 2);
    QVERIFY(f.shown().isEmpty());
    QVERIFY(dialog.isVisible());
}

// Creates a QApplication, which the widgets need. The .moc include that follows is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPrintDialog)
#include "tst_print_dialog.moc"
