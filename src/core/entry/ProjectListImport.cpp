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

#include <climits>
#include <cmath>

namespace {

using Kind = ProjectListImport::Kind;

// Whole numbers a double holds exactly.
constexpr double kWholeLimit = 9007199254740992.0;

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

// One cell of a project in the kind of its column; no value when it does not read so. A count with decimals is
// refused, as the grid refuses it when typed.
std::optional<QString> converted(const SheetCell &cell, Kind kind)
{
    if (cell.isEmpty())
        return QString();
    switch (kind) {
    case Kind::Text:
        if (!cell.isNumber())
            return cell.text;
        return cell.isDate ? Dates::display(cell.date) : plainNumber(cell.number);
    case Kind::Date: {
        if (cell.isNumber()) {
            if (!cell.isDate || !cell.date.isValid())
                return std::nullopt;
            return Dates::display(cell.date);
        }
        const std::optional<QDate> d = Dates::parseCell(cell.text);
        if (!d)
            return std::nullopt;
        return Dates::display(*d);
    }
    case Kind::Count: {
        double value = 0;
        if (cell.isNumber()) {
            value = cell.number;
        } else {
            const std::optional<Currency> c = Currency::parse(cell.text);
            if (!c)
                return std::nullopt;
            value = c->toDouble();
        }
        if (!std::isfinite(value) || std::fabs(std::round(value)) > INT_MAX)
            return std::nullopt;
        if (value == 0)
            return QString();
        if (!isWhole(value))
            return std::nullopt;
        return QString::number(qint64(value));
    }
    case Kind::Money: {
        std::optional<Currency> c;
        if (cell.isNumber()) {
            if (std::isfinite(cell.number) && std::fabs(cell.number) < double(Currency::maxUnits()) / 10000.0)
                c = Currency::fromDouble(cell.number);
        } else {
            c = Currency::parse(cell.text);
        }
        if (!c)
            return std::nullopt;
        return c->isZero() ? QString() : c->format(Currency::Format::Money);
    }
    }
    return std::nullopt;
}

QString shown(const SheetCell &cell)
{
    return cell.isNumber() && cell.text.isEmpty() ? plainNumber(cell.number) : cell.text;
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
                    return converted(sheet.at(r, s.sheetColumn), Kind::Text).value_or(QString());
            return QString();
        };
        if (textAt(numberColumn).isEmpty() && textAt(nameColumn).isEmpty())
            continue;
        QStringList line(desc.columns.size());
        for (const Source &s : sources) {
            const SheetCell &cell = sheet.at(r, s.sheetColumn);
            const std::optional<QString> value = converted(cell, s.kind);
            if (!value)
                throw QzError(QStringLiteral("第%1行“%2”的“%3”不是%4")
                                  .arg(sheet.firstRow() + r)
                                  .arg(*s.heading, shown(cell), kindName(s.kind)));
            line[s.gridColumn] = *value;
        }
        line[0] = QString::number(firstRow + result.size());
        result.append(line);
    }
    return result;
}

int ProjectListImport::append(const ListTableDescription &desc, const SheetArea &sheet, ReportGridModel &grid)
{
    const int first = grid.rowCount();
    const QList<QStringList> added = lines(desc, sheet, first);
    if (added.isEmpty())
        return 0;
    grid.setRowCount(first + int(added.size()));
    for (int i = 0; i < added.size(); ++i)
        for (int c = 0; c < added[i].size(); ++c)
            if (!added[i][c].isEmpty())
                grid.setCellText(c, first + i, added[i][c]);
    return int(added.size());
}
