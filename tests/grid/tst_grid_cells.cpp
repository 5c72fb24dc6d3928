/*
 * Checks the grid model without any view: merges, user edits against program writes, frozen cells,
 * row moves, styles and widths. The model's own calls take column before row, while QModelIndex
 * takes row before column, so the same cell appears as cellText(c, r) and index(r, c). Cells of a
 * merge share the text of its top-left cell, and reads and writes in the merge are led there; the
 * results of sorting, permuting and numbering follow from this. Program writes go through
 * setCellText and report dataChanged, user edits go through userEdit or setData and can also
 * report cellEdited.
 */
#include "core/common/GridRowSorter.h"
#include "core/grid/ReportGridModel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A 6 x 34 sheet with a remark block over columns 3-5, rows 31-33, and a pair merge on row 0.
void layOutMergedSheet(ReportGridModel &cells)
{
    cells.setColumnCount(6);
    cells.setRowCount(34);
    // The arguments are column, row, number of columns, number of rows: 3, 31, 3, 3 covers columns
    // 3 to 5 and rows 31 to 33.
    cells.mergeCells(3, 31, 3, 3);
    cells.mergeCells(4, 0, 2, 1);
}

// Reads down to the last row of the current row count. A cell inside a merge yields the shared
// text, so one text can appear in several rows.
QStringList column(const ReportGridModel &cells, int c, int fromRow)
{
    QStringList out;
    for (int r = fromRow; r < cells.rowCount(); ++r)
        out << cells.cellText(c, r);
    return out;
}

} // namespace

class TestGridCells : public QObject
{
    Q_OBJECT
private slots:
    void writeToAnyCellOfMergeLandsTopLeft_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byUser");
        // Nine cells, each written once by the program and once by the user, give 18 cases.
        for (int c = 3; c <= 5; ++c)
            for (int r = 31; r <= 33; ++r) {
                const QByteArray name = QByteArray::number(c) + "," + QByteArray::number(r);
                QTest::newRow(name + " program") << c << r << false;
                QTest::newRow(name + " user") << c << r << true;
            }
    }
    void writeToAnyCellOfMergeLandsTopLeft()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(bool, byUser);
        ReportGridModel cells;
        layOutMergedSheet(cells);
        // Created after the layout, so it counts what the write below causes.
        QSignalSpy edited(&cells, &ReportGridModel::cellEdited);
        const QString remark = QStringLiteral("超计划：专家经费");
        if (byUser)
            QVERIFY(cells.userEdit(column, row, remark));
        else
            cells.setCellText(column, row, remark);
        for (int c = 3; c <= 5; ++c)
            for (int r = 31; r <= 33; ++r) {
                QCOMPARE(cells.cellText(c, r), remark);
                QCOMPARE(cells.data(cells.index(r, c)).toString(), remark);
            }
        // The text is stored once, in the top-left cell: outside the merge it is gone.
        cells.clearMerges();
        // Without the merge each cell shows its own text again, which reveals where the write
        // really went.
        QCOMPARE(cells.cellText(3, 31), remark);
        QCOMPARE(cells.cellText(4, 32), QString());
        // The program's write is silent here; the user's is reported with the top-left cell 3, 31,
        // whichever cell of the merge was edited.
        QCOMPARE(edited.size(), byUser ? 1 : 0);
        if (byUser)
            QCOMPARE(edited.first().mid(0, 2), (QVariantList{3, 31}));
    }

    void mergeNextToMergeStaysApart()
    {
        ReportGridModel cells;
        layOutMergedSheet(cells);
        // Column 5 is the right half of the pair, so the text goes to column 4; the neighbour on
        // the left and the cell below stay empty.
        cells.setCellText(5, 0, QStringLiteral("专家来华起止时间"));
        QCOMPARE(cells.cellText(4, 0), QStringLiteral("专家来华起止时间"));
        QCOMPARE(cells.cellText(3, 0), QString());
        QCOMPARE(cells.cellText(4, 1), QString());
        // A new merge over an old one replaces it.
        cells.mergeCells(3, 0, 2, 1);
        // The old pair over columns 4 and 5 overlaps the new one in column 4 and is dissolved as a
        // whole. Column 5 is left as a merge of one cell by itself.
        QCOMPARE(cells.mergeAt(5, 0), QRect(5, 0, 1, 1));
        QCOMPARE(cells.mergeAt(4, 0), QRect(3, 0, 2, 1));
    }

    void pickListKeepsLoadedTextOutsideItsList()
    {
        const QStringList types{QStringLiteral("普通项目"), QStringLiteral("重点项目")};
        ReportGridModel cells;
        cells.setColumnCount(4);
        cells.setRowCount(4);
        // The lambda holds types by reference. The list is declared before the model and so
        // outlives it.
        cells.setEditorChoice([&](int c, int) { return c == 3 ? CellEditor::of(edComboList, types) : CellEditor{}; });
        cells.setCellText(3, 3, QStringLiteral("旧的类别"));
        QSignalSpy edited(&cells, &ReportGridModel::cellEdited);

        // What a list editor hands back without a pick: an empty or any other text.
        QVERIFY(!cells.setData(cells.index(3, 3), QString()));
        // A text outside the list is refused, even though the cell already holds one that is not
        // in it: the old text stays and no edit is reported.
        QVERIFY(!cells.userEdit(3, 3, QStringLiteral("乱写")));
        QCOMPARE(cells.cellText(3, 3), QStringLiteral("旧的类别"));
        QCOMPARE(edited.size(), 0);

        QVERIFY(cells.userEdit(3, 3, QStringLiteral("重点项目")));
        QCOMPARE(cells.cellText(3, 3), QStringLiteral("重点项目"));
        QCOMPARE(edited.size(), 1);
        // The program may write any text into it.
        cells.setCellText(3, 3, QStringLiteral("文教项目"));
        QCOMPARE(cells.cellText(3, 3), QStringLiteral("文教项目"));
    }

    void onlyUserEditsFireTheHook()
    {
        ReportGridModel cells;
        cells.setColumnCount(3);
        cells.setRowCount(4);
        cells.setFixedRows(1);
        cells.setFixedColumns(1);
        // Column 2 refuses the user but not the program: setCellText still writes to it below.
        cells.setEditorChoice([](int c, int) { return c == 2 ? CellEditor::readOnly() : CellEditor{}; });
        QSignalSpy edited(&cells, &ReportGridModel::cellEdited);
        QSignalSpy changed(&cells, &QAbstractItemModel::dataChanged);

        cells.setCellText(1, 1, QStringLiteral("12"));
        cells.setCellText(2, 1, QStringLiteral("0.00"));
        QCOMPARE(changed.size(), 2);
        // Both program writes told the views, and neither counted as an edit. That difference
        // keeps values written by the program from starting another recompute.
        QCOMPARE(edited.size(), 0);

        QVERIFY(cells.userEdit(1, 1, QStringLiteral("123")));
        // Writing the same text is still accepted and returns true; it just reports nothing.
        QVERIFY(cells.userEdit(1, 1, QStringLiteral("123"))); // unchanged: no recompute
        QCOMPARE(edited.size(), 1);

        // Read-only, frozen and absent cells refuse the user.
        QVERIFY(!cells.userEdit(2, 1, QStringLiteral("1")));
        // Column 0 and row 0 are frozen, and row 4 is one past the last of the 4 rows.
        QVERIFY(!cells.userEdit(0, 1, QStringLiteral("1")));
        QVERIFY(!cells.userEdit(1, 0, QStringLiteral("1")));
        QVERIFY(!cells.userEdit(1, 4, QStringLiteral("1")));
        QCOMPARE(edited.size(), 1);
        // A frozen cell loses its flags altogether, selection included, while a read-only cell
        // loses at least the editable one.
        QCOMPARE(cells.flags(cells.index(0, 1)), Qt::NoItemFlags);
        QVERIFY(!(cells.flags(cells.index(1, 2)) & Qt::ItemIsEditable));
        QVERIFY(cells.flags(cells.index(1, 1)) & Qt::ItemIsEditable);
    }

    void frozenCountsLeaveOneFreeRowAndColumn()
    {
        ReportGridModel cells;
        cells.setColumnCount(17);
        cells.setRowCount(3);
        cells.setFixedRows(2);
        cells.setFixedColumns(3);
        QCOMPARE(cells.fixedRows(), 2);
        // Two frozen rows out of two would leave none free, so 1 is in force. The requested 2 is
        // remembered and applies again once there are 5 rows.
        cells.setRowCount(2);
        QCOMPARE(cells.fixedRows(), 1);
        cells.setRowCount(5);
        QCOMPARE(cells.fixedRows(), 2);
        cells.setFixedColumns(1);
        QVERIFY(!cells.isFixed(1, 3));
        // Row 0 is still frozen, so column 3 stays fixed there although it is free in row 1.
        QVERIFY(cells.isFixed(0, 3));
        QVERIFY(!cells.cellEditor(0, 3).editable);
    }

    // A column keeps its cells' face whether it is frozen or not; the frozen rows have the frozen-cell font.
    void frozenColumnsKeepTheirFace()
    {
        ReportGridModel cells;
        cells.setColumnCount(6);
        cells.setRowCount(5);
        cells.setFixedRows(2);
        cells.setFont(QStringLiteral("宋体"), 12);
        cells.setFixedFont(QStringLiteral("Tahoma"), 11, true);
        // Puts family, pixel size and bold into one text, so that a failure shows the difference;
        // bold appears as 1 or 0.
        const auto face = [&](int column, int row) {
            const CellStyle style = cells.cellStyle(column, row);
            return QStringLiteral("%1/%2/%3").arg(style.fontFamily).arg(style.fontPixelSize).arg(style.bold);
        };
        // Taken before the column is frozen, to compare with the same cell afterwards.
        const QString unfrozen = face(2, 3);
        cells.setFixedColumns(3);
        QVERIFY(cells.isFixed(2, 3));
        QCOMPARE(face(2, 3), unfrozen);
        QCOMPARE(face(2, 1), QStringLiteral("Tahoma/11/1"));
    }

    void textsBeyondTheRowCountShowWhenItGrows()
    {
        ReportGridModel cells;
        cells.setColumnCount(3);
        cells.setRowCount(3);
        // Row 5 is outside the 3 rows, yet the text is kept and can be read back at once.
        cells.setCellText(1, 5, QStringLiteral("P-5"));
        QCOMPARE(cells.rowCount(), 3);
        QCOMPARE(cells.cellText(1, 5), QStringLiteral("P-5"));
        cells.setRowCount(6);
        QCOMPARE(cells.data(cells.index(5, 1)).toString(), QStringLiteral("P-5"));
        // Making the grid smaller hides rows but does not delete their texts, so growing again
        // brings row 5 back. Code that wants them gone has to clear them itself.
        cells.setRowCount(4);
        cells.setRowCount(6);
        QCOMPARE(cells.cellText(1, 5), QStringLiteral("P-5"));
    }

    void rowsInsertRemoveExchange()
    {
        ReportGridModel cells;
        cells.setColumnCount(3);
        cells.setRowCount(6);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c)
                cells.setCellText(c, r, QStringLiteral("%1%2").arg(QChar('a' + c)).arg(r));
        // Row 7 is beyond the count of 6; it shows that hidden texts move along with the rows
        // above them.
        cells.setCellText(1, 7, QStringLiteral("beyond"));

        // Row 3 becomes empty and the old rows 3 to 5 move down by one, as does the hidden text,
        // from row 7 to 8.
        cells.insertGridRows(3);
        QCOMPARE(cells.rowCount(), 7);
        QCOMPARE(column(cells, 1, 2), (QStringList{"b2", "", "b3", "b4", "b5"}));
        QCOMPARE(cells.cellText(1, 8), QStringLiteral("beyond"));

        // Removes rows 4 and 5, which now hold b3 and b4. b5 moves up to row 4 and the hidden text
        // from row 8 to 6.
        cells.removeGridRows(4, 2);
        QCOMPARE(cells.rowCount(), 5);
        QCOMPARE(column(cells, 1, 2), (QStringList{"b2", "", "b5"}));
        QCOMPARE(cells.cellText(1, 6), QStringLiteral("beyond"));

        // The last argument is the first column to exchange: column 0 keeps a2 and a5, while
        // columns 1 and 2 swap.
        cells.exchangeGridRows(2, 4, 1);
        QCOMPARE(column(cells, 0, 2), (QStringList{"a2", "", "a5"}));
        QCOMPARE(column(cells, 1, 2), (QStringList{"b5", "", "b2"}));

        // Empties the row but keeps it in place. The c5 in row 2 also shows that the exchange
        // above reached column 2.
        cells.clearGridRow(4);
        QCOMPARE(column(cells, 2, 2), (QStringList{"c5", "", ""}));
    }

    void sortsThroughGridRows()
    {
        ReportGridModel cells;
        cells.setColumnCount(3);
        cells.setRowCount(6);
        const QStringList ids{"9", "10", "", "11"};
        for (int i = 0; i < ids.size(); ++i) {
            cells.setCellText(0, 2 + i, QString::number(2 + i));
            cells.setCellText(1, 2 + i, ids[i]);
            cells.setCellText(2, 2 + i, QStringLiteral("名") + ids[i]);
        }
        cells.setCellText(3, 2, QStringLiteral("beyond")); // beyond the column count: stays with its row
        QSignalSpy changes(&cells, &QAbstractItemModel::dataChanged);
        // The ids are compared as text: the empty one comes first, and "10" and "11" come before
        // "9". Column 2 moves along with its id, but column 0 keeps 2 to 5, so the row numbers
        // stay in order.
        GridRowSorter::sort(cells, 1, 2, 1, true, false);
        QCOMPARE(column(cells, 1, 2), (QStringList{"", "10", "11", "9"}));
        QCOMPARE(column(cells, 2, 2), (QStringList{"名", "名10", "名11", "名9"}));
        QCOMPARE(column(cells, 0, 2), (QStringList{"2", "3", "4", "5"}));
        QCOMPARE(cells.cellText(3, 2), QStringLiteral("beyond"));
        QCOMPARE(cells.cellText(3, 4), QString());
        QCOMPARE(changes.count(), 1); // the views hear of the moved rows once
    }

    // Rows under a merge share cells: moving them writes cell by cell, each write landing where setCellText puts it.
    void permutingRowsUnderAMerge()
    {
        ReportGridModel cells;
        cells.setColumnCount(3);
        cells.setRowCount(4);
        for (int r = 1; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                cells.setCellText(c, r, QStringLiteral("%1%2").arg(QChar('a' + c)).arg(r));
        // Joins columns 1 and 2 of row 2. Both now read b2, and c2 no longer shows.
        cells.mergeCells(1, 2, 2, 1);
        // From row 1 and column 1 on, each entry names the old row, counted from row 1, that moves
        // to that place. Row 1 takes b3 and c3. Row 2 takes b1 and then c1, both landing in the
        // merged cell, so c1 remains. Row 3 takes what the merge showed in both columns, b2 and
        // b2. The old texts must be read before the first write, since row 1 is overwritten before
        // row 2 needs it.
        cells.permuteRows(1, 1, {2, 0, 1});
        QCOMPARE(column(cells, 0, 1), (QStringList{"a1", "a2", "a3"}));
        QCOMPARE(column(cells, 1, 1), (QStringList{"b3", "c1", "b2"}));
        QCOMPARE(column(cells, 2, 1), (QStringList{"c3", "c1", "b2"}));
    }

    // Numbering a column writes every row from the first given, as one change for the views; rows under a merge
    // share its cell as any write does, and texts beyond the column stay.
    void numberingAColumn_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("below every merge") << false << QStringList{"", "", "1", "2", "3", "4", "5", "6"};
        // Rows 3 and 4 share a cell: it gets 2 and then 3, so both show 3, and row 5 goes on with
        // 4.
        QTest::newRow("across a merge") << true << QStringList{"", "", "1", "3", "3", "4", "5", "6"};
    }
    void numberingAColumn()
    {
        QFETCH(bool, merged);
        QFETCH(QStringList, numbers);
        ReportGridModel cells;
        cells.setColumnCount(3);
        cells.setRowCount(8);
        if (merged)
            cells.mergeCells(0, 3, 1, 2);
        for (int r = 0; r < 8; ++r)
            cells.setCellText(1, r, QStringLiteral("b%1").arg(r));
        QSignalSpy changes(&cells, &QAbstractItemModel::dataChanged);
        const quint64 before = cells.revision();
        // Column 0, from row 2, starting with 1; rows 0 and 1 above stay empty.
        cells.numberRows(0, 2, 1);
        QCOMPARE(column(cells, 0, 0), numbers);
        QCOMPARE(column(cells, 1, 7), QStringList{"b7"});
        QVERIFY(cells.revision() > before);
        // One report spanning rows 2 to 7 of column 0, instead of one for each row written.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][0].toModelIndex(), cells.index(2, 0));
        QCOMPARE(changes[0][1].toModelIndex(), cells.index(7, 0));
    }

    void styleFormsChangeOnlyTheShownText_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const int money = int(CellStyle::Form::Money);
        const int count = int(CellStyle::Form::Count);
        QTest::newRow("money plain") << money << "1234.5" << "1,234.50";
        QTest::newRow("money negative") << money << "-1234567" << "-1,234,567.00";
        QTest::newRow("money zero") << money << "0" << "0.00";
        // A text that already has separators is not taken for a plain number and is shown
        // unchanged, as are a lone dash and letters.
        QTest::newRow("money with separators as typed") << money << "1,234.5" << "1,234.5";
        QTest::newRow("money lone dash") << money << "-" << "-";
        QTest::newRow("money letters") << money << "12a" << "12a";
        QTest::newRow("money empty") << money << "" << "";
        QTest::newRow("count plain") << count << "12345" << "12,345";
        QTest::newRow("as typed") << int(CellStyle::Form::AsTyped) << "1234.5" << "1234.5";
    }
    void styleFormsChangeOnlyTheShownText()
    {
        QFETCH(int, form);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        ReportGridModel cells;
        cells.setColumnCount(2);
        cells.setRowCount(2);
        // The styler fills in the style of the cell it is asked about. It touches column 1 alone,
        // so column 0 shows the defaults.
        cells.setStyler([form](int c, int, CellStyle &style) {
            if (c == 1) {
                style.form = CellStyle::Form(form);
                style.fill = CellColors::Aqua;
                style.align = CellStyle::Align::Right;
            }
        });
        cells.setCellText(1, 1, text);
        QCOMPARE(cells.shownText(1, 1), shown);
        QCOMPARE(cells.data(cells.index(1, 1)).toString(), shown);
        // The stored text and the edit role keep what was typed, so an editor opens with 1234.5
        // and not with 1,234.50.
        QCOMPARE(cells.cellText(1, 1), text);
        QCOMPARE(cells.data(cells.index(1, 1), Qt::EditRole).toString(), text);
        QCOMPARE(cells.cellStyle(1, 1).fill, std::optional<quint32>(CellColors::Aqua));
        // The fill is optional: a cell the styler leaves alone has none at all, not a default
        // colour.
        QVERIFY(!cells.cellStyle(0, 1).fill);
    }

    void columnWidths()
    {
        ReportGridModel cells;
        cells.setColumnCount(3);
        QSignalSpy widths(&cells, &ReportGridModel::columnWidthChanged);
        QCOMPARE(cells.columnWidth(2), 64);
        cells.setColumnWidth(2, 160);
        // Setting the same width again must not signal, so the count below stays at 1.
        cells.setColumnWidth(2, 160);
        QCOMPARE(cells.columnWidth(2), 160);
        QCOMPARE(cells.columnWidth(1), 64);
        QCOMPARE(widths.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestGridCells)
#include "tst_grid_cells.moc"
