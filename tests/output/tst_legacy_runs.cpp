// Printing, preview and export of the through-2010 layout and of old-version data on the fake spreadsheet.
#include "OutputFixture.h"

#include "core/common/QzError.h"
#include "core/output/ExportRun.h"
#include "core/output/OutputFileNames.h"
#include "core/output/PrintRun.h"
#include "core/platform/SpreadsheetError.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kOld = QStringLiteral("老版本数据");
const QString kNew = QStringLiteral("新版本数据");

// OutputFixture::traits() is bound to the new data version, so the runs here look up their layout
// themselves; 2010 matches the year of each fixture below.
const ReportVariantTraits &traits(const QString &dataVersion)
{
    return YearBreakpoints::traits(dataVersion, 2010);
}

QString templateOf(const QString &dataVersion)
{
    return QStringLiteral("open ") +
           ProgramFolder::dataFile(dataVersion == kOld ? QStringLiteral("Model.xlt") : QStringLiteral("NModel.xlt"));
}

// The items are report numbers from 0, not sheet numbers: with NModel, item 2 covers sheets 3 and
// 4, and item 9 is sheet 13. The two file names matter to a preview and stay empty when printing.
void print(OutputFixture &f, const QString &dataVersion, const QList<int> &items, PrintRun::Mode mode = PrintRun::Mode::Print,
           const QString &previewFile = {}, const QString &coverFile = {})
{
    PrintRun::run(f.database, traits(dataVersion), f.values, items, mode, previewFile, coverFile);
}

} // namespace

// The tests read the journal that the fixture's fake fills. A test that runs twice clears the
// calls in between, or the second comparison would see both runs.
class TestLegacyRuns : public QObject
{
    Q_OBJECT

private slots:
    void nothingTicked_data();
    void nothingTicked();
    void emptyTablesPrint_data();
    void emptyTablesPrint();
    void previewSavesTheCoverFileFirst();
    void exportFillsEverySheet_data();
    void exportFillsEverySheet();
};

void TestLegacyRuns::nothingTicked_data()
{
    QTest::addColumn<QString>("dataVersion");
    QTest::newRow("NModel") << kNew;
    QTest::newRow("Model") << kOld;
}

// Printing opens and closes the template; a preview saves it unfilled and shows nothing.
void TestLegacyRuns::nothingTicked()
{
    QFETCH(QString, dataVersion);
    OutputFixture f(QStringLiteral("2010"));
    print(f, dataVersion, {});
    QCOMPARE(f.calls(), (QStringList{templateOf(dataVersion), QStringLiteral("markSaved"), QStringLiteral("close"),
                                     QStringLiteral("quit")}));

    f.journal->calls.clear();
    QTemporaryDir home;
    const QString file = OutputFileNames::previewFile(home.path(), QStringLiteral("单位"), QDate(2010, 3, 5));
    print(f, dataVersion, {}, PrintRun::Mode::View, file,
          OutputFileNames::coverFile(home.path(), QStringLiteral("单位"), QDate(2010, 3, 5)));
    // The filter also lets activate, preview and print through, so the one line left shows that
    // none of them was called.
    QCOMPARE(f.callsOf({QStringLiteral("activate"), QStringLiteral("preview"), QStringLiteral("print"),
                        QStringLiteral("visible")}),
             QStringList{QStringLiteral("visible 1")});
    // A cover name was passed too, but without item 9 its file is not written. Hidden files are
    // listed so that a leftover of that kind would show as well.
    QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
}

void TestLegacyRuns::emptyTablesPrint_data()
{
    QTest::addColumn<QString>("dataVersion");
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<QStringList>("printed");
    // Item 0 shares this row to show that the run goes on: sheet 1 prints while item 2 adds
    // nothing.
    QTest::newRow("Model, empty 表三 prints nothing of it")
        << kOld << QList<int>{0, 2} << QStringList{QStringLiteral("print 1")};
    QTest::newRow("Model, empty 表四 headed") << kOld << QList<int>{3} << QStringList{QStringLiteral("print 5")};
    QTest::newRow("NModel, empty 表三 headed") << kNew << QList<int>{2}
                                              << QStringList{QStringLiteral("print 3"), QStringLiteral("print 4")};
    QTest::newRow("NModel, empty 表四 as the template has it")
        << kNew << QList<int>{3} << QStringList{QStringLiteral("print 5"), QStringLiteral("print 6")};
}

void TestLegacyRuns::emptyTablesPrint()
{
    QFETCH(QString, dataVersion);
    QFETCH(QList<int>, items);
    QFETCH(QStringList, printed);
    OutputFixture f(QStringLiteral("2010"));
    print(f, dataVersion, items);
    QCOMPARE(f.callsOf({QStringLiteral("print")}), printed);
    // The printed sheets are the same whether they were headed or left alone; only the absence of
    // activate and text calls shows that 表四 went out untouched.
    if (dataVersion == kNew && items == QList<int>{3})
        QCOMPARE(f.callsOf({QStringLiteral("activate"), QStringLiteral("text")}), QStringList());
}

// Items 0, 2 and 9: the sheets in their order; the workbook as filled up to the cover goes to the FM file
// before the 表1 file, both right in the home folder whatever the unit name holds.
void TestLegacyRuns::previewSavesTheCoverFileFirst()
{
    OutputFixture f(QStringLiteral("2010"));
    QTemporaryDir home;
    const QString file = OutputFileNames::previewFile(home.path(), QStringLiteral("甲/乙"), QDate(2010, 3, 5));
    const QString cover = OutputFileNames::coverFile(home.path(), QStringLiteral("甲/乙"), QDate(2010, 3, 5));
    // The slash in the unit name becomes "_". Kept, it would make 甲 a folder below home, which the
    // path check that follows would catch.
    QCOMPARE(QFileInfo(cover).fileName(), QStringLiteral("甲_乙决算报表_FM2010-03-05.xls"));
    QCOMPARE(QFileInfo(cover).absolutePath(), QDir(home.path()).absolutePath());
    writeFile(cover, "an earlier preview");
    print(f, kNew, {9, 2, 0}, PrintRun::Mode::View, file, cover);
    QCOMPARE(f.callsOf({QStringLiteral("preview")}),
             (QStringList{QStringLiteral("preview 1"), QStringLiteral("preview 3"), QStringLiteral("preview 4"),
                          QStringLiteral("preview 13")}));
    QCOMPARE(readFile(cover), FakeSpreadsheet::savedContent());
    QCOMPARE(readFile(file), FakeSpreadsheet::savedContent());
    const QStringList calls = f.calls();
    // A list search by regular expression matches whole entries, hence the ".*" after saveAs. The
    // first save must come after the cover sheet's activation, since the FM file is to include the
    // cover.
    const qsizetype firstSave = calls.indexOf(QRegularExpression(QStringLiteral("saveAs .*")));
    QVERIFY(firstSave > calls.indexOf(QStringLiteral("activate 13")));

    // The 表1 save failing after the cover's: the FM file stands, the 表1 file was never written.
    QFile::remove(file);
    QFile::remove(cover);
    f.journal->calls.clear();
    // The local list still holds the first run's calls, and the second run is expected to repeat
    // them, as the order of its items makes no difference. Adding one turns the index into a count
    // from 1: a save at index 20 is the 21st call.
    f.journal->failAt = int(calls.lastIndexOf(QRegularExpression(QStringLiteral("saveAs .*")))) + 1;
    QVERIFY_THROWS_EXCEPTION(SpreadsheetError, print(f, kNew, {0, 2, 9}, PrintRun::Mode::View, file, cover));
    QVERIFY(QFile::exists(cover));
    QVERIFY(!QFile::exists(file));
}

void TestLegacyRuns::exportFillsEverySheet_data()
{
    QTest::addColumn<QString>("dataVersion");
    QTest::addColumn<int>("sheets");
    QTest::newRow("old-version data: Model") << kOld << 11;
    QTest::newRow("through-2010: NModel") << kNew << 13;
}

void TestLegacyRuns::exportFillsEverySheet()
{
    QFETCH(QString, dataVersion);
    QFETCH(int, sheets);
    OutputFixture f(QStringLiteral("2010"));
    for (int table = 1; table <= 9; ++table)
        f.sql(QStringLiteral("insert into tbl%1 (nLineID) values (%2)").arg(table).arg(table <= 2 || table == 9 ? 1 : 2));
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("输出.xls"));
    QList<int> positions;
    ExportRun::run(f.database, traits(dataVersion), f.values, target, [&](int position, int maximum) {
        // The maximum is 170: 50 for the start, 10 for the opening, 9 times 10 for the tables and
        // 20 for the save. A failing QCOMPARE returns from this callback only, so that position is
        // then missing from the list too.
        QCOMPARE(maximum, 50 + 10 + 90 + 20);
        positions << position;
    });
    // After the office's start and the template's opening, 10 for each of the nine tables, then the save.
    QCOMPARE(positions.mid(1), (QList<int>{50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 170}));
    QCOMPARE(f.calls().first(), templateOf(dataVersion));
    QStringList activated;
    for (int sheet = 1; sheet <= sheets; ++sheet)
        activated << QStringLiteral("activate %1").arg(sheet);
    // Exact equality means that each sheet, from 1 to the last, is activated once and in order.
    QCOMPARE(f.callsOf({QStringLiteral("activate")}), activated);
    QCOMPARE(readFile(target), FakeSpreadsheet::savedContent());
}

QTEST_GUILESS_MAIN(TestLegacyRuns)
#include "tst_legacy_runs.moc"
