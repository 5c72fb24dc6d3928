// The record of a fill against the workbook the application saved: which saved cells fall short of it.
#include "core/output/CellAddress.h"
#include "core/output/RecordingSpreadsheet.h"
#include "support/FakeSpreadsheet.h"

#include <QtTest>

namespace {

using Saved = QList<Spreadsheet::SavedSheet>;

// A sheet holding the cells given by name ("C9"), numbers as doubles and texts as strings.
Spreadsheet::SavedSheet sheet(const QString &name, const QMap<QString, QVariant> &cells)
{
    // Rows are added up to the lowest cell named, each 30 columns wide, which reaches to column AD
    // and so takes in Z40. Cells not named stay empty.
    QList<QList<SheetCell>> rows;
    // The map runs in text order, so "C11" comes before "C9". The loop therefore grows the list to
    // 11 rows for C11 and finds it long enough for C9.
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        // Row and column count from 1, the lists from 0: "C9" parses to row 9 and column 3 and is
        // stored at rows[8][2]. The result is used unchecked, so the names must be valid
        // addresses.
        const auto [row, column] = *CellAddress::parse(it.key());
        while (rows.size() < row)
            rows.append(QList<SheetCell>(30));
        rows[row - 1][column - 1] = sheetCellOf(it.value());
    }
    return {name, SheetArea(1, 1, rows)};
}

// Builds the expected message. The total is added only above 1, so a count of 2 gives "，共 2 处不符"
// after the first difference. Both parts go in with one arg call, so a percent sign inside the
// first could not be taken for a place to fill.
QString differs(const QString &first, int count)
{
    return QStringLiteral("电子表格程序保存的工作簿与填写的内容不符（%1%2）")
        .arg(first, count > 1 ? QStringLiteral("，共 %1 处不符").arg(count) : QString());
}

} // namespace

// One fixed run of writes is compared with differently saved workbooks. Each data row states how
// its workbook departs from the expected cells and which message must come back; an empty message
// stands for no difference.
class TestRecordedFill : public QObject
{
    Q_OBJECT

private slots:
    void savedCellsAgainstTheWrites_data();
    void savedCellsAgainstTheWrites();
};

void TestRecordedFill::savedCellsAgainstTheWrites_data()
{
    QTest::addColumn<Saved>("saved");
    QTest::addColumn<QString>("difference");

    const QString unit = QStringLiteral("单位：测试单位\n第二行");
    // Starts from the cells that the writes in the test leave on the first sheet, after the row
    // steps. A valid value in changes replaces or adds a cell; an invalid one, written {}, removes
    // it.
    const auto first = [&](const QMap<QString, QVariant> &changes) {
        QMap<QString, QVariant> cells{{"A3", unit},
                                      {"C9", 1234.5},
                                      {"C11", -2.0},
                                      {"D20", 99999999999.99},
                                      {"E21", QString(40000, u'长')}};
        for (auto it = changes.cbegin(); it != changes.cend(); ++it)
            if (it.value().isValid())
                cells.insert(it.key(), it.value());
            else
                cells.remove(it.key());
        return sheet(QStringLiteral("表一"), cells);
    };
    const Spreadsheet::SavedSheet second = sheet(QStringLiteral("表二"), {{"B2", QStringLiteral("第二页")}});

    // Z40 was never written, so the text found there is the template's own and is no difference.
    QTest::newRow("every written cell where the row steps moved it")
        << Saved{first({{"Z40", QStringLiteral("模板的文字")}}), second} << QString();
    QTest::newRow("line breaks stored the application's way")
        << Saved{first({{"A3", QStringLiteral("单位：测试单位\r\n第二行")}}), second} << QString();
    // Two differences and not four: C9 and C11 lack their values, while the values in C7 and C12
    // stand in cells the record holds no write for.
    QTest::newRow("cells where they stood before the row steps")
        << Saved{first({{"C9", {}}, {"C11", {}}, {"C7", 1234.5}, {"C12", -2.0}}), second}
        << differs(QStringLiteral("工作表“表一”的 C9 填写的是1234.5，保存的是空白"), 2);
    QTest::newRow("a number changed")
        << Saved{first({{"C9", 1234.6}}), second}
        << differs(QStringLiteral("工作表“表一”的 C9 填写的是1234.5，保存的是1234.6"), 1);
    QTest::newRow("a cent changed at the largest amount")
        << Saved{first({{"D20", 99999999999.98}}), second}
        << differs(QStringLiteral("工作表“表一”的 D20 填写的是99999999999.99，保存的是99999999999.98"), 1);
    // The message shows just the first 24 characters of each text, so both halves read alike here
    // although the lengths are 40000 and 32767.
    QTest::newRow("a long text cut by the application")
        << Saved{first({{"E21", QString(32767, u'长')}}), second}
        << differs(QStringLiteral("工作表“表一”的 E21 填写的是“%1…”，保存的是“%1…”").arg(QString(24, u'长')), 1);
    QTest::newRow("a number saved as its text")
        << Saved{first({{"C11", QStringLiteral("-2")}}), second}
        << differs(QStringLiteral("工作表“表一”的 C11 填写的是-2，保存的是“-2”"), 1);
    // B4 was written and then cleared, so the record expects it blank. That sets it apart from Z40
    // above, which the fill never touched.
    QTest::newRow("a cleared cell still holding the template's")
        << Saved{first({{"B4", QStringLiteral("旧")}}), second}
        << differs(QStringLiteral("工作表“表一”的 B4 填写的是空白，保存的是“旧”"), 1);
    QTest::newRow("a sheet missing")
        << Saved{first({})} << differs(QStringLiteral("保存的工作簿只有 1 个工作表，没有填写的第 2 个"), 1);
    // Six cells: A3, C9, C11, D20 and E21 on the first sheet and B2 on the second. B4 is expected
    // blank and matches.
    QTest::newRow("an empty workbook of as many sheets")
        << Saved{sheet(QStringLiteral("表一"), {}), sheet(QStringLiteral("表二"), {})}
        << differs(QStringLiteral("工作表“表一”的 A3 填写的是“%1”，保存的是空白").arg(unit), 6);
}

// Writes, then rows inserted above some of them and deleted between them, a cell cleared, a second sheet: the
// record follows the cells to where the application has them.
void TestRecordedFill::savedCellsAgainstTheWrites()
{
    QFETCH(Saved, saved);
    QFETCH(QString, difference);
    const auto journal = FakeSpreadsheet::install();
    FakeSpreadsheet application(journal);
    // Wraps the fake: the fill's calls are made on the recorder, which keeps the record that is
    // compared at the end.
    RecordingSpreadsheet recording(application);
    recording.openTemplate(QStringLiteral("t.xlt"));
    recording.activateSheet(1);
    recording.writeText(3, 1, QStringLiteral("单位：测试单位\n第二行"));
    recording.writeNumber(7, 3, 1234.5, QStringLiteral("#,##0.00"));
    recording.writeNumber(12, 3, -2);
    // This 5 moves to C13 with the inserted rows and is deleted there, so no saved workbook is
    // expected to hold it.
    recording.writeNumber(11, 3, 5);
    recording.insertRows(5, 2); // C7 to C9, C11 to C13, C12 to C14
    recording.deleteRows(12, 2); // C13 goes, C14 to C12 ...
    recording.deleteRows(10, 1); // ... and to C11
    // Written after the row steps, so D20 and E21 stay where they are written.
    recording.writeNumber(20, 4, 99999999999.99, QStringLiteral("#,##0.00"));
    recording.writeText(21, 5, QString(40000, u'长'));
    recording.writeNumber(4, 2, 8);
    recording.clearCell(4, 2);
    recording.activateSheet(2);
    recording.writeText(2, 2, QStringLiteral("第二页"));
    // The workbook compared is the one from the data row, not one the fake saved, so each case
    // controls exactly what was stored.
    QCOMPARE(recording.differenceIn(saved), difference);
    FakeSpreadsheet::uninstall();
}

QTEST_GUILESS_MAIN(TestRecordedFill)
#include "tst_recorded_fill.moc"
