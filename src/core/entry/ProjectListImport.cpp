/*
 * Turns a filled project-list workbook into new lines at the end of a list table's grid.
 * readWorkbook fetches the sheet; append then works in two passes, lines converting every project
 * into texts without touching the grid and put writing them. A refusal throws out of the first
 * pass, so the grid changes only once the whole sheet has been accepted. Each cell goes through
 * read, which hands back a value or a refusal text instead of throwing; lines adds the row, the
 * heading and the quoted value and throws.
 */
#include "core/entry/ProjectListImport.h"

#include "core/common/Currency.h"
#include "core/common/Dates.h"
#include "core/common/QzError.h"
#include "core/entry/ListTableDescription.h"
#include "core/grid/ReportGridModel.h"
#include "core/output/OfficeRun.h"
#include "core/platform/Spreadsheet.h"
#include "core/platform/SheetArea.h"

#include <QHash>
#include <QLocale>

#include <cmath>

namespace {

using Kind = ProjectListImport::Kind;

// Whole numbers a double holds exactly.
constexpr double kWholeLimit = 9007199254740992.0;

// The bound also keeps the qint64 casts made after this test in range: 1E+300 is a whole number
// too, but fails here.
bool isWhole(double value)
{
    return std::isfinite(value) && std::fabs(value) < kWholeLimit && value == std::floor(value);
}

QString plainNumber(double value)
{
    if (isWhole(value))
        return QString::number(qint64(value));
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Date:
        return QStringLiteral("日期");
    case Kind::Count:
        return QStringLiteral("整数");
    case Kind::Money:
        return QStringLiteral("金额");
    case Kind::Text:
        break;
    }
    return QStringLiteral("文字");
}

ProjectListImport::CellReading value(QString text)
{
    return {std::move(text), {}};
}

ProjectListImport::CellReading noValue(Kind kind)
{
    return {{}, QStringLiteral("不是") + kindName(kind)};
}

// A number with more whole digits than a cell takes typed.
ProjectListImport::CellReading beyondTyped(Kind kind)
{
    return {{},
            QStringLiteral("超出%1的范围：整数部分最多%2位").arg(kindName(kind)).arg(Currency::typedWholeDigits)};
}

ProjectListImport::CellReading beyondDates()
{
    return {{}, QStringLiteral("超出日期的范围：年份应在1到9999之间")};
}

// A date cell's day in the grid's form, when the save stores it as shown.
ProjectListImport::CellReading dateValue(const QDate &date)
{
    // The day must survive the trip through its shown text; one that parseCell reads back
    // differently, or not at all, is refused. The empty date is exempt.
    const QString shownDate = Dates::display(date);
    if (!Dates::isEmptyDate(date) && Dates::parseCell(shownDate) != std::optional<QDate>(date))
        return beyondDates();
    return value(shownDate);
}

ProjectListImport::CellReading countValue(const SheetCell &cell)
{
    double number = 0;
    if (cell.isNumber()) {
        number = cell.number;
    } else {
        const std::optional<Currency> c = Currency::parse(cell.text);
        if (!c)
            return noValue(Kind::Count);
        number = c->toDouble();
    }
    if (!std::isfinite(number))
        return noValue(Kind::Count);
    // Size is tested before wholeness, so a huge number with a fraction is reported as out of
    // range, not as no whole number.
    if (std::fabs(number) > Currency::largestTyped(Currency::Format::Count).toDouble())
        return beyondTyped(Kind::Count);
    if (!isWhole(number))
        return noValue(Kind::Count);
    return value(number == 0 ? QString() : QString::number(qint64(number)));
}

// Shown "#,##0.00" as the grid shows it, at most the largest amount a cell takes typed.
ProjectListImport::CellReading moneyValue(const SheetCell &cell)
{
    std::optional<Currency> c;
    // A text that does not parse leaves c empty and ends as 不是金额. A number meets isBeyond first,
    // so fromDouble gets only finite numbers that isBeyond lets pass.
    if (!cell.isNumber())
        c = Currency::parse(cell.text);
    else if (Currency::isBeyond(cell.number))
        return beyondTyped(Kind::Money);
    else if (std::isfinite(cell.number))
        c = Currency::fromDouble(cell.number);
    if (!c)
        return noValue(Kind::Money);
    // The limit and the zero test look at the amount as shown, not as held: 0.004 formats as
    // "0.00", reads back as zero and gives an empty text.
    const QString text = c->format(Currency::Format::Money);
    const Currency shownAmount = *Currency::parse(text);
    if (shownAmount > Currency::largestTyped() || shownAmount < -Currency::largestTyped())
        return beyondTyped(Kind::Money);
    return value(shownAmount.isZero() ? QString() : text);
}

} // namespace

ProjectListImport::CellReading ProjectListImport::read(const SheetCell &cell, Kind kind)
{
    if (cell.isEmpty())
        return value(QString());
    switch (kind) {
    case Kind::Text:
        if (!cell.isNumber())
            return value(cell.text);
        return value(cell.isDate ? Dates::display(cell.date) : plainNumber(cell.number));
    case Kind::Date: {
        // A date cell without a day holds a number beyond every calendar's (1E+300).
        if (cell.isNumber() && cell.isDate)
            return cell.date.isValid() ? dateValue(cell.date) : beyondDates();
        // A plain number in a date column is not guessed to be a day: 41640 is refused unless the
        // sheet marks the cell as a date.
        if (cell.isNumber())
            return noValue(kind);
        const std::optional<QDate> d = Dates::parseCell(cell.text);
        return d ? dateValue(*d) : noValue(kind);
    }
    case Kind::Count:
        return countValue(cell);
    case Kind::Money:
        return moneyValue(cell);
    }
    return noValue(kind);
}

namespace {

// A heading as the sheet shows it.
QString shown(const SheetCell &cell)
{
    return cell.isNumber() && cell.text.isEmpty() ? plainNumber(cell.number) : cell.text;
}

// A cell as a refusal quotes it: a text as written, a date as the sheet shows it, any other number as the cell
// holds it, every digit (the sheet may show 12345678901234.56 rounded to 15 digits).
QString quoted(const SheetCell &cell)
{
    if (!cell.isNumber() || (cell.isDate && cell.date.isValid() && !cell.text.isEmpty()))
        return cell.text;
    // From 1e15 on, a number that isWhole rejects is quoted with an exponent: 1E+300 would
    // otherwise run to 301 digits. 1234567890123456 passes isWhole and keeps its plain digits.
    if (std::fabs(cell.number) >= 1e15 && !isWhole(cell.number))
        return QString::number(cell.number, 'G', QLocale::FloatingPointShortest);
    return plainNumber(cell.number);
}

} // namespace

ProjectListImport::Kind ProjectListImport::kindOf(const ListTableColumn &column)
{
    if (column.editor == edDateEdit)
        return Kind::Date;
    if (column.sum == ListTableColumn::Sum::Count)
        return Kind::Count;
    if (column.sum == ListTableColumn::Sum::Amount)
        return Kind::Money;
    return Kind::Text;
}

SheetArea ProjectListImport::readWorkbook(const QString &path, const std::function<void()> &started)
{
    SheetArea area;
    OfficeRun::run([&](Spreadsheet &office) {
        // Calling an empty std::function throws, and the default argument is one.
        if (started)
            started();
        area = office.readWorksheet(path);
    });
    return area;
}

QList<QStringList> ProjectListImport::lines(const ListTableDescription &desc, const SheetArea &sheet, int firstRow)
{
    // The sheet columns of each heading.
    QHash<QString, QList<int>> sheetColumns;
    // Every position is kept, so a doubled heading can be noticed below; one that no grid column
    // asks for does no harm.
    for (int c = 0; c < sheet.columnCount(); ++c)
        if (!sheet.at(0, c).isEmpty())
            sheetColumns[shown(sheet.at(0, c))].append(c);
    struct Source
    {
        int gridColumn;
        int sheetColumn;
        Kind kind;
        const QString *heading;
    };
    QList<Source> sources;
    // A table without one of these columns leaves its -1, which matches no source; textAt then
    // gives an empty text and the other column alone decides.
    int numberColumn = -1, nameColumn = -1;
    for (int g = 0; g < desc.columns.size(); ++g) {
        const ListTableColumn &column = desc.columns[g];
        if (column.importHeading.isEmpty())
            continue;
        const QList<int> found = sheetColumns.value(column.importHeading);
        if (found.isEmpty())
            throw QzError(QStringLiteral("导入的文件中没有“%1”一列").arg(column.importHeading));
        // Which of the two the user meant is anybody's guess.
        if (found.size() > 1)
            throw QzError(QStringLiteral("导入的文件中“%1”一列出现了两次").arg(column.importHeading));
        sources.append({g, found.first(), kindOf(column), &column.importHeading});
        if (column.importHeading == QStringLiteral("项目号"))
            numberColumn = g;
        else if (column.importHeading == QStringLiteral("项目名称"))
            nameColumn = g;
    }

    QList<QStringList> result;
    for (int r = 1; r < sheet.rowCount(); ++r) {
        // A row without 项目号 and 项目名称 is no project, whatever else it holds.
        const auto textAt = [&](int gridColumn) {
            for (const Source &s : sources)
                if (s.gridColumn == gridColumn)
                    return read(sheet.at(r, s.sheetColumn), Kind::Text).value;
            return QString();
        };
        // Both are read as Text, which refuses nothing, so a bad amount in a row that is no
        // project cannot stop the import.
        if (textAt(numberColumn).isEmpty() && textAt(nameColumn).isEmpty())
            continue;
        QStringList line(desc.columns.size());
        for (const Source &s : sources) {
            const SheetCell &cell = sheet.at(r, s.sheetColumn);
            const CellReading reading = read(cell, s.kind);
            // The first refused cell ends the whole conversion. The three texts go in through one
            // arg call, so a "%4" inside a cell's text is not taken for a place marker.
            if (!reading.refusal.isEmpty())
                throw QzError(QStringLiteral("第%1行“%2”的“%3”%4")
                                  .arg(sheet.firstRow() + r)
                                  .arg(*s.heading, quoted(cell), reading.refusal));
            line[s.gridColumn] = reading.value;
        }
        // result.size() counts only the kept rows: with firstRow 5 they are numbered 5, 6, 7,
        // without a gap where a sheet row was skipped.
        line[0] = QString::number(firstRow + result.size());
        result.append(line);
    }
    return result;
}

void ProjectListImport::put(const QList<QStringList> &lines, int firstRow, ReportGridModel &grid)
{
    if (lines.isEmpty())
        return;
    // This sets the total, so firstRow has to be the present row count, as append passes it: 5 and
    // three lines give 8 rows, filled from 5 to 7. A smaller firstRow would overwrite existing
    // rows.
    grid.setRowCount(firstRow + int(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        for (int c = 0; c < lines[i].size(); ++c)
            if (!lines[i][c].isEmpty())
                grid.setCellText(c, firstRow + i, lines[i][c]);
}

int ProjectListImport::append(const ListTableDescription &desc, const SheetArea &sheet, ReportGridModel &grid)
{
    const int first = grid.rowCount();
    const QList<QStringList> added = lines(desc, sheet, first);
    put(added, first, grid);
    return int(added.size());
}
