// The report template descriptions against the fills that write into them: sheet counts, every written cell
// free of captions and the top-left cell of any merge it lies in, every list frame ending with its total row
// and the spare rows that the fill deletes, nothing below a list, list headings and project types wrapped or
// shrunk to their columns, every written figure shrunk to its cell, every sheet's columns within its paper's
// width, and page header and footer on every sheet.
// The line captions and 行次 of the sheets of one-record tables are those of the entry table each prints. The
// checks read the descriptions the generator builds the templates from; no office is started.
#include "DescriptionError.h"
#include "TemplateDescription.h"

#include "core/data/YearBreakpoints.h"
#include "core/entry/TableDescriptions.h"
#include "core/output/CellAddress.h"
#include "core/output/TemplateItems.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

struct Range
{
    int top = 0, left = 0, bottom = 0, right = 0;
    bool contains(int row, int column) const { return row >= top && row <= bottom && column >= left && column <= right; }
};

// What the checks need of one described sheet.
struct DescribedSheet
{
    QString name;
    QMap<std::pair<int, int>, QString> captions; // text, number and formula cells
    QList<std::pair<Range, QString>> merges;
    QList<Range> borders;
    QList<Range> fitted; // wrapped or shrunk to fit
    QList<Range> shrunk; // shrunk to fit
    double width = 0;    // of all its columns, in millimetres
    bool landscape = false;
    int lastRow = 0; // the lowest row any directive touches
    bool header = false;
    bool footer = false;
};

std::optional<Range> parseRange(const QString &text)
{
    const QStringList ends = text.split(QLatin1Char(':'));
    const auto first = CellAddress::parse(ends.first());
    const auto last = CellAddress::parse(ends.last());
    if (ends.size() > 2 || !first || !last)
        return std::nullopt;
    return Range{first->first, first->second, last->first, last->second};
}

QList<DescribedSheet> describedSheets(const QString &description)
{
    static const QStringList cellDirectives{"text", "number", "formula"};
    static const QStringList rangeDirectives{"format", "merge", "wrap", "shrink", "bold", "size", "align", "valign", "border"};
    QList<DescribedSheet> sheets;
    for (const TemplateDescription::Directive &d : TemplateDescription::read(description)) {
        const QString &what = d.words.first();
        if (what == QLatin1String("sheet")) {
            sheets << DescribedSheet();
            sheets.last().name = d.words.value(1);
            continue;
        }
        if (sheets.isEmpty())
            throw DescriptionError(d.where() + QStringLiteral(": directive before the first sheet"));
        DescribedSheet &sheet = sheets.last();
        if (what == QLatin1String("header")) {
            sheet.header = true;
        } else if (what == QLatin1String("footer")) {
            sheet.footer = true;
        } else if (what == QLatin1String("width")) {
            sheet.width += d.words.value(2).toDouble();
        } else if (what == QLatin1String("landscape")) {
            sheet.landscape = true;
        } else if (what == QLatin1String("height")) {
            sheet.lastRow = std::max(sheet.lastRow, d.words.value(1).toInt());
        } else if (cellDirectives.contains(what) || rangeDirectives.contains(what)) {
            const std::optional<Range> range = parseRange(d.words.value(1));
            if (!range)
                throw DescriptionError(d.where() + QStringLiteral(": not a cell or range"));
            sheet.lastRow = std::max(sheet.lastRow, range->bottom);
            if (cellDirectives.contains(what))
                sheet.captions.insert({range->top, range->left}, d.words.value(2));
            else if (what == QLatin1String("merge"))
                sheet.merges << std::pair{*range, d.words.value(1)};
            else if (what == QLatin1String("border"))
                sheet.borders << *range;
            else if (what == QLatin1String("wrap") || what == QLatin1String("shrink"))
                sheet.fitted << *range;
            if (what == QLatin1String("shrink"))
                sheet.shrunk << *range;
        }
    }
    return sheets;
}

QString cellName(int row, int column)
{
    return QChar(u'A' + column - 1) + QString::number(row);
}

// The width an A4 page prints on within the office's page margins of 20 mm.
double printedWidth(bool landscape)
{
    return (landscape ? 297.0 : 210.0) - 2 * 20.0;
}

// The forms whose figures may be as wide as the largest sum a year holds, "-92,233,720,368,547.00".
bool isFigure(ValueForm form)
{
    using enum ValueForm;
    return form == CellMoney || form == CellCount || form == CellMoneyZero || form == CellInt;
}

// The problems of one template against the fills of its years.
class TemplateLint
{
public:
    // unheadedSheets: the sheets that some run leaves untouched, A3 included, when their table is empty.
    TemplateLint(const QString &description, int sheetCount, QSet<int> unheadedSheets)
        : m_sheets(describedSheets(description)), m_unheaded(std::move(unheadedSheets))
    {
        if (m_sheets.size() != sheetCount)
            m_problems << QStringLiteral("%1 sheets, not %2").arg(m_sheets.size()).arg(sheetCount);
        for (qsizetype i = 0; i < m_sheets.size(); ++i) {
            if (!m_sheets[i].header || !m_sheets[i].footer)
                m_problems << QStringLiteral("sheet %1: page header or footer not set").arg(i + 1);
            if (m_sheets[i].width > printedWidth(m_sheets[i].landscape))
                m_problems << QStringLiteral("sheet %1: its columns are %2 mm wide, its page prints %3 mm")
                                  .arg(i + 1)
                                  .arg(m_sheets[i].width)
                                  .arg(printedWidth(m_sheets[i].landscape));
        }
    }

    void check(const SheetFill &fill)
    {
        if (const auto *fixed = std::get_if<FixedSheet>(&fill)) {
            if (fixed->heading == SheetHeading::UnitHeader)
                written(fixed->sheet, 3, 1);
            else if (fixed->heading == SheetHeading::AuditTitle)
                written(fixed->sheet, 1, 1);
            for (const FixedCell &cell : fixed->cells) {
                const auto position = CellAddress::parse(cell.cell);
                written(fixed->sheet, position->first, position->second);
                if (isFigure(cell.form))
                    shrunk(fixed->sheet, position->first, position->second);
            }
        } else if (const auto *cover = std::get_if<CoverSheet>(&fill)) {
            for (const auto &[row, column] : {CoverSheet::unitAndYear, CoverSheet::closingDate, CoverSheet::unitMaster,
                                              CoverSheet::financeMaster, CoverSheet::lister})
                written(cover->sheet, row, column);
        } else {
            const ListSheets &table = std::get<ListSheets>(fill);
            for (const ListSheet &list : table.sheets)
                checkList(list);
        }
    }

    // Each problem once, however many years' fills meet it.
    QStringList problems() const
    {
        QStringList unique = m_problems;
        unique.removeDuplicates();
        return unique;
    }

private:
    const DescribedSheet *sheet(int n)
    {
        if (n < 1 || n > m_sheets.size()) {
            m_problems << QStringLiteral("sheet %1 is filled and not described").arg(n);
            return nullptr;
        }
        return &m_sheets[n - 1];
    }

    // A3 of a sheet that an empty table leaves untouched may keep its "单位：".
    void written(int n, int row, int column, bool unitCaptionAllowed = false)
    {
        const DescribedSheet *described = sheet(n);
        if (!described)
            return;
        const QString name = cellName(row, column);
        const auto caption = described->captions.constFind({row, column});
        if (caption != described->captions.cend()
            && !(unitCaptionAllowed && row == 3 && column == 1 && *caption == QStringLiteral("单位：")))
            m_problems << QStringLiteral("sheet %1: written cell %2 holds the caption “%3”").arg(n).arg(name, *caption);
        for (const auto &[range, text] : described->merges)
            if (range.contains(row, column) && (range.top != row || range.left != column))
                m_problems << QStringLiteral("sheet %1: written cell %2 lies inside the merge %3").arg(n).arg(name, text);
    }

    // A figure, however large, shows whole in its cell: drawn smaller where it is wider.
    void shrunk(int n, int row, int column)
    {
        const DescribedSheet *described = sheet(n);
        if (described && std::none_of(described->shrunk.cbegin(), described->shrunk.cend(),
                                      [&](const Range &r) { return r.contains(row, column); }))
            m_problems << QStringLiteral("sheet %1: the figure in %2 is not shrunk to fit").arg(n).arg(cellName(row, column));
    }

    void checkList(const ListSheet &list)
    {
        const DescribedSheet *described = sheet(list.sheet);
        if (!described)
            return;
        written(list.sheet, 3, 1, m_unheaded.contains(list.sheet));
        const int totalRow = 2 + list.rowBase;
        // The total row, the rows kept below the lines and the spare rows.
        const int lastRow = totalRow + list.keptRows + list.trailingRows - 1;
        int lastColumn = 0;
        for (const ListColumn &column : list.columns) {
            lastColumn = std::max(lastColumn, column.column);
            for (int row = totalRow; row <= lastRow; ++row) {
                written(list.sheet, row, column.column);
                if (isFigure(column.form))
                    shrunk(list.sheet, row, column.column);
            }
        }
        // A pick-list value, however long, and every heading show whole within their columns.
        const auto fits = [&](int row, int column) {
            return std::any_of(described->fitted.cbegin(), described->fitted.cend(),
                               [&](const Range &r) { return r.contains(row, column); });
        };
        for (const ListColumn &column : list.columns)
            if (column.field == QLatin1String("sProjectType"))
                for (int row = totalRow + 1; row <= lastRow; ++row)
                    if (!fits(row, column.column))
                        m_problems << QStringLiteral("sheet %1: the project type in %2 is neither wrapped nor shrunk")
                                          .arg(list.sheet)
                                          .arg(cellName(row, column.column));
        for (auto caption = described->captions.cbegin(); caption != described->captions.cend(); ++caption)
            if (caption.key().first > 3 && caption.key().first < totalRow && !fits(caption.key().first, caption.key().second))
                m_problems << QStringLiteral("sheet %1: the heading “%2” in %3 is neither wrapped nor shrunk")
                                  .arg(list.sheet)
                                  .arg(caption.value(), cellName(caption.key().first, caption.key().second));
        const bool framed = std::any_of(described->borders.cbegin(), described->borders.cend(), [&](const Range &r) {
            return r.top < totalRow && r.bottom == lastRow && r.left == 1 && r.right >= lastColumn;
        });
        if (!framed)
            m_problems << QStringLiteral("sheet %1: no list frame over columns A to %2 ending at row %3")
                              .arg(list.sheet)
                              .arg(QChar(u'A' + lastColumn - 1))
                              .arg(lastRow);
        if (described->lastRow > lastRow)
            m_problems << QStringLiteral("sheet %1: row %2 stands below the list, which ends at row %3")
                              .arg(list.sheet)
                              .arg(described->lastRow)
                              .arg(lastRow);
    }

    QList<DescribedSheet> m_sheets;
    QSet<int> m_unheaded;
    QStringList m_problems;
};

// Every fill of the print items for a year.
QList<SheetFill> reportFills(int year)
{
    const ReportVariantTraits &traits = YearBreakpoints::traits(QStringLiteral("新版本数据"), year);
    QList<SheetFill> fills;
    for (int item = 0; item < TemplateItems::count(traits); ++item)
        if (const std::optional<SheetFill> fill = TemplateItems::item(traits, item, FillUse::Print))
            fills << *fill;
    return fills;
}

// Every fill of the through-2010 print and export items, which head a few sheets differently.
QList<SheetFill> legacyFills(const QString &dataVersion)
{
    const ReportVariantTraits &traits = YearBreakpoints::traits(dataVersion, 2010);
    QList<SheetFill> fills;
    for (const FillUse use : {FillUse::Print, FillUse::Export})
        for (int item = 0; item < TemplateItems::count(traits); ++item)
            fills << *TemplateItems::item(traits, item, use);
    return fills;
}

// A template, its sheet count and the fills of every year that uses it.
struct LintedTemplate
{
    QString file;
    int sheets;
    std::function<QList<SheetFill>()> fills;
};

const QList<LintedTemplate> &lintedTemplates()
{
    static const QList<LintedTemplate> all{
        {QStringLiteral("NModel.xlt"), 13, [] { return legacyFills(QStringLiteral("新版本数据")); }},
        {QStringLiteral("Model.xlt"), 11, [] { return legacyFills(QStringLiteral("老版本数据")); }},
        {QStringLiteral("NModel2011.xlt"), 15, [] { return reportFills(2011) + reportFills(2012); }},
        {QStringLiteral("NModel2013.xlt"), 16, [] { return reportFills(2013); }},
        {QStringLiteral("NModel2015.xlt"), 16, [] { return reportFills(2014) + reportFills(2015) + reportFills(2016); }},
    };
    return all;
}

QStringList lint(const QString &folder, const LintedTemplate &linted)
{
    const QList<SheetFill> fills = linted.fills();
    QSet<int> unheaded;
    for (const SheetFill &fill : fills)
        if (const auto *lists = std::get_if<ListSheets>(&fill); lists && !lists->headedWhenEmpty)
            for (const ListSheet &list : lists->sheets)
                unheaded << list.sheet;
    TemplateLint lint(QDir(folder).filePath(linted.file + QStringLiteral(".txt")), linted.sheets, unheaded);
    for (const SheetFill &fill : fills)
        lint.check(fill);
    return lint.problems();
}

const QString templatesFolder = QStringLiteral(QZ_SOURCE_DIR "/installation/templates");

const ReportVariantTraits &newVersion(int year)
{
    return YearBreakpoints::traits(QStringLiteral("新版本数据"), year);
}

const ReportVariantTraits &oldVersion()
{
    return YearBreakpoints::traits(QStringLiteral("老版本数据"), 2010);
}

// A sheet that prints a fixed form: grid row r below the form's header stands in sheet row r + 4, grid column c
// in the sheet column columns[c].
struct CaptionedSheet
{
    const char *name;
    QString file;
    int sheet;
    std::function<FixedFormDescription()> form;
    QList<int> columns;
};

const QList<int> sameColumns{1, 2, 3, 4, 5, 6, 7, 8};
// 表十 prints 行次 after the heading, item and unit.
const QList<int> basicFigureColumns{4, 1, 2, 3, 5, 6};

const QList<CaptionedSheet> &captionedSheets()
{
    using namespace TableDescriptions;
    static const QList<CaptionedSheet> all{
        {"2010 表一", "NModel.xlt", 1, [] { return balanceSheet2010(newVersion(2010)); }, sameColumns},
        {"2010 表二", "NModel.xlt", 2, [] { return incomeExpenditure2010(newVersion(2010)); }, sameColumns},
        {"2010 表九", "NModel.xlt", 12, [] { return basicFigures2010(newVersion(2010)); }, sameColumns},
        {"old-version 表一", "Model.xlt", 1, [] { return balanceSheet2010(oldVersion()); }, sameColumns},
        {"old-version 表二", "Model.xlt", 2, [] { return incomeExpenditure2010(oldVersion()); }, sameColumns},
        {"old-version 表九", "Model.xlt", 10, [] { return basicFigures2010(oldVersion()); }, sameColumns},
        {"2011 表一", "NModel2011.xlt", 1, [] { return balanceSheet(); }, sameColumns},
        {"2011 表二", "NModel2011.xlt", 2, [] { return incomeExpenditure(newVersion(2011)); }, sameColumns},
        {"2011 表十", "NModel2011.xlt", 14, [] { return basicFigures(); }, basicFigureColumns},
        {"2013 表一", "NModel2013.xlt", 1, [] { return balanceSheet(); }, sameColumns},
        {"2013 表二", "NModel2013.xlt", 2, [] { return incomeExpenditure(newVersion(2013)); }, sameColumns},
        {"2013 表十", "NModel2013.xlt", 14, [] { return basicFigures(); }, basicFigureColumns},
        {"2015 表一", "NModel2015.xlt", 1, [] { return balanceSheet(); }, sameColumns},
        {"2015 表二", "NModel2015.xlt", 2, [] { return incomeExpenditure(newVersion(2015)); }, sameColumns},
        {"2015 表十", "NModel2015.xlt", 14, [] { return basicFigures(); }, basicFigureColumns},
    };
    return all;
}

// Every cell of the form's lines against the sheet cell that shows it: a caption, a 行次 or nothing.
QStringList captionProblems(const CaptionedSheet &captioned)
{
    const QList<DescribedSheet> sheets = describedSheets(QDir(templatesFolder).filePath(captioned.file + QStringLiteral(".txt")));
    if (captioned.sheet > sheets.size())
        return {QStringLiteral("no sheet %1").arg(captioned.sheet)};
    const DescribedSheet &sheet = sheets[captioned.sheet - 1];
    const FixedFormDescription form = captioned.form();
    QMap<std::pair<int, int>, QString> expected;
    for (const FixedFormDescription::Text &text : form.texts)
        expected.insert({text.row, text.column}, text.text);
    QStringList problems;
    for (int row = form.fixedRows; row < form.rows; ++row) {
        for (int column = 0; column < form.columns; ++column) {
            const int sheetRow = row + 4, sheetColumn = captioned.columns[column];
            QString want = expected.value({row, column});
            if (want.trimmed().isEmpty()) // a line without caption may still carry its indent
                want.clear();
            const QString have = sheet.captions.value({sheetRow, sheetColumn});
            if (have != want)
                problems << QStringLiteral("%1 holds “%2”, the entry table “%3”").arg(cellName(sheetRow, sheetColumn), have, want);
        }
    }
    return problems;
}

} // namespace

class TestTemplateLint : public QObject
{
    Q_OBJECT

private slots:
    void descriptionsAgreeWithTheirFills_data();
    void descriptionsAgreeWithTheirFills();
    void brokenDescriptionIsCaught();
    void linesAreCaptionedAsInTheEntryTable_data();
    void linesAreCaptionedAsInTheEntryTable();
};

void TestTemplateLint::descriptionsAgreeWithTheirFills_data()
{
    QTest::addColumn<int>("index");
    for (qsizetype i = 0; i < lintedTemplates().size(); ++i)
        QTest::newRow(qPrintable(lintedTemplates()[i].file)) << int(i);
}

void TestTemplateLint::descriptionsAgreeWithTheirFills()
{
    QFETCH(int, index);
    const QStringList problems = lint(templatesFolder, lintedTemplates()[index]);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void TestTemplateLint::brokenDescriptionIsCaught()
{
    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    const QDir source(templatesFolder);
    QVERIFY(QDir(copy.path()).mkpath(QStringLiteral("parts")));
    for (const QString &name : source.entryList({QStringLiteral("*.txt")}, QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), copy.filePath(name)));
    for (const QString &name : QDir(source.filePath(QStringLiteral("parts"))).entryList(QDir::Files))
        QVERIFY(QFile::copy(source.filePath(QStringLiteral("parts/") + name), copy.filePath(QStringLiteral("parts/") + name)));
    const auto edit = [&](const QString &part, const QString &from, const QString &to) {
        QFile file(copy.filePath(QStringLiteral("parts/") + part));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        QVERIFY(text.contains(from));
        text.replace(text.indexOf(from), from.size(), to);
        QVERIFY(file.remove() && file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    // 表二's first amount C5 inside a merge with its line caption; 表三's first sheet short of a spare row.
    edit(QStringLiteral("tbl2_2013.txt"), QStringLiteral("merge A3:E3\n"), QStringLiteral("merge A3:E3\nmerge B5:C5\n"));
    edit(QStringLiteral("lists2015.txt"), QStringLiteral("border A4:J8\n"), QStringLiteral("border A4:J7\n"));
    // 表三's project type left to run over its column, and its last heading unwrapped.
    edit(QStringLiteral("lists2015.txt"), QStringLiteral("shrink D6:D8\n"), QString());
    edit(QStringLiteral("lists2015.txt"), QStringLiteral("wrap A4:J5\n"), QStringLiteral("wrap A4:I5\n"));
    // 表四's second sheet past its paper's width, and 表三's wages drawn at full size whatever their width.
    edit(QStringLiteral("lists2015.txt"), QStringLiteral("width J 28\n"), QStringLiteral("width J 30\n"));
    edit(QStringLiteral("lists2015.txt"), QStringLiteral("shrink C6:C7\n"), QString());

    const QStringList problems = lint(copy.path(), lintedTemplates()[4]);
    QCOMPARE(problems, (QStringList{QStringLiteral("sheet 6: its columns are 258 mm wide, its page prints 257 mm"),
                                    QStringLiteral("sheet 2: written cell C5 lies inside the merge B5:C5"),
                                    QStringLiteral("sheet 3: the project type in D7 is neither wrapped nor shrunk"),
                                    QStringLiteral("sheet 3: the project type in D8 is neither wrapped nor shrunk"),
                                    QStringLiteral("sheet 3: the heading “专家国别” in J4 is neither wrapped nor shrunk"),
                                    QStringLiteral("sheet 3: no list frame over columns A to J ending at row 8"),
                                    QStringLiteral("sheet 4: the figure in C6 is not shrunk to fit"),
                                    QStringLiteral("sheet 4: the figure in C7 is not shrunk to fit")}));
}

void TestTemplateLint::linesAreCaptionedAsInTheEntryTable_data()
{
    QTest::addColumn<int>("index");
    for (qsizetype i = 0; i < captionedSheets().size(); ++i)
        QTest::newRow(captionedSheets()[i].name) << int(i);
}

void TestTemplateLint::linesAreCaptionedAsInTheEntryTable()
{
    QFETCH(int, index);
    const QStringList problems = captionProblems(captionedSheets()[index]);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestTemplateLint)
#include "tst_template_lint.moc"
