#pragma once

#include "core/common/Currency.h"
#include "core/grid/CellStyle.h"
#include "core/grid/EditorKind.h"
#include "core/entry/GridOptions.h"

#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class DbConnection;
class ReportGridModel;

// A fixed form as data: fixed texts in a grid of fixed size, the cells that hold the stored values of the table's
// one record, and the formulas that compute some of them. FixedFormRoutines runs it.
struct FixedFormDescription
{
    static constexpr int NoCell = -1;

    enum class Role {
        Entered,  // typed by the user
        Computed, // written by a formula
        Shown,    // loaded and stored as it stands, neither typed nor computed
    };

    struct Cell
    {
        int column = {}; // NoCell: stored as an empty cell (0, or an empty text) and never loaded
        int row = {};
        QString stored = {};
        Role role = Role::Entered;
        EditorKind editor = edFloatEditBtn;
        CellStyle::Form form = CellStyle::Form::AsTyped; // drawn form of an entered cell
        Currency::Format shownAs = Currency::Format::Money; // how a loaded amount shows
        bool loaded = true;
        // Entered cells are drawn white and computed ones aqua; an uncoloured cell keeps the grid's fill.
        bool coloured = true;
    };

    struct Term
    {
        int column = {};
        int row = {};
        int sign = 1; // 1 or -1
        // Lenient: a lone "-" reads as 0.
        Currency::DashMode dash = Currency::DashMode::Strict;
    };

    // target = the signed sum of the terms, written as money.
    struct Formula
    {
        int column = {};
        int row = {};
        QList<Term> terms = {};
    };

    struct Text
    {
        int column = {};
        int row = {};
        QString text = {};
    };

    // Cells drawn apart from their column: their own alignment, and their own form whatever their role.
    struct Block
    {
        QRect cells; // x = column, y = row
        CellStyle::Align align = CellStyle::Align::Left;
        CellStyle::Form form = CellStyle::Form::AsTyped;
    };

    int columns = 0;
    int rows = 0;
    int fixedRows = 1;
    QList<int> widths = {};
    QList<Text> texts = {};       // written at layout, after every cell of the form is emptied
    QList<QRect> merges = {};     // made after the texts are written (x = column, y = row)
    QList<Cell> cells = {};       // in storing order
    QList<Formula> formulas = {}; // in computing order: a later formula reads what an earlier one wrote
    int centredRows = 1;     // the header rows, centred whatever the column
    QList<CellStyle::Align> columnAlign = {};
    QList<Block> blocks = {}; // the first block holding a cell decides
    bool plainFont = true;   // black and regular; else each cell keeps the grid's font
    // Old-version data is only looked at: every cell outside the fixed rows takes plain typing, whatever its role.
    bool plainTypingEverywhere = false;
    GridOptions grid = {};
    // What the form takes from the tables stored before it in the same store: run on the grid after its own save,
    // inside the transaction, and the form is then stored again. A failing select throws and ends the store.
    std::function<void(ReportGridModel &grid, const DbConnection &year)> fillFromStoredTables = {};
};
