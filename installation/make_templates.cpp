// Writes the spreadsheet templates of the installation from their text descriptions (TemplateDescription.h).
// Each description <name>.txt becomes the file <name> (".xlt" a template, ".xls" a workbook) in the output
// folder.
#include "DescriptionError.h"
#include "TemplateDescription.h"
#include "core/output/CellAddress.h"
#include "core/output/RecordingSpreadsheet.h"
#include "core/output/WorkbookSave.h"
#include "core/platform/SpreadsheetError.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/UnoSheetDesigner.h"
#include "platform/uno/UnoSpreadsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

// Returns row and column in that order, or throws for text that does not parse as a cell.
std::pair<int, int> cellPosition(const QString &cell)
{
    if (const auto position = CellAddress::parse(cell))
        return *position;
    throw DescriptionError(QStringLiteral("not a cell: %1").arg(cell));
}

// The conversion ignores the system's locale: "1.5" is accepted and "1,5" is an error.
double number(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw DescriptionError(QStringLiteral("not a number: %1").arg(text));
    return value;
}

// Carries out one directive, whose name is t[0] and whose arguments start at t[1]. Plain text and
// numbers go through the sheet, formulas and layout through the designer. Each branch must call
// need() before it touches an argument, since that is what keeps the indexes in range. Ranges are
// handed on as text without a check here.
void apply(UnoSpreadsheet &sheet, UnoSheetDesigner &designer, const QStringList &t)
{
    const QString &what = t.first();
    // Both bounds are inclusive and leave out the name: "number A1 5" has three words, so two
    // arguments.
    auto need = [&](qsizetype from, qsizetype to) {
        if (t.size() - 1 < from || t.size() - 1 > to)
            throw DescriptionError(QStringLiteral("wrong number of arguments for %1").arg(what));
    };
    if (what == QLatin1String("sheet")) {
        need(1, 1);
        designer.addSheet(t[1]);
    } else if (what == QLatin1String("text")) {
        need(2, 2);
        const auto [row, column] = cellPosition(t[1]);
        sheet.writeText(row, column, t[2]);
    } else if (what == QLatin1String("number")) {
        need(2, 3);
        const auto [row, column] = cellPosition(t[1]);
        // value(3) gives an empty string when the format is left out, where t[3] would be out of
        // range.
        sheet.writeNumber(row, column, number(t[2]), t.value(3));
    } else if (what == QLatin1String("formula")) {
        need(2, 2);
        // Called only for its exception: the designer takes the cell as text, so the position
        // itself is not needed.
        cellPosition(t[1]);
        designer.writeFormula(t[1], t[2]);
    } else if (what == QLatin1String("format")) {
        need(2, 2);
        designer.setNumberFormat(t[1], t[2]);
    } else if (what == QLatin1String("merge")) {
        need(1, 1);
        designer.merge(t[1]);
    } else if (what == QLatin1String("wrap")) {
        need(1, 1);
        designer.setWrapped(t[1]);
    } else if (what == QLatin1String("shrink")) {
        need(1, 1);
        designer.setShrunkToFit(t[1]);
    } else if (what == QLatin1String("bold")) {
        need(1, 1);
        designer.setBold(t[1]);
    } else if (what == QLatin1String("size")) {
        need(2, 2);
        designer.setFontSize(t[1], number(t[2]));
    } else if (what == QLatin1String("align")) {
        need(2, 2);
        designer.setAlignment(t[1], t[2]);
    } else if (what == QLatin1String("valign")) {
        need(2, 2);
        designer.setVerticalAlignment(t[1], t[2]);
    } else if (what == QLatin1String("border")) {
        need(1, 1);
        designer.setBorders(t[1]);
    } else if (what == QLatin1String("width")) {
        need(2, 2);
        designer.setColumnWidth(t[1], number(t[2]));
    } else if (what == QLatin1String("height")) {
        need(2, 2);
        designer.setRowHeight(int(number(t[1])), number(t[2]));
    } else if (what == QLatin1String("header")) {
        need(1, 1);
        designer.setPageHeader(t[1]);
    } else if (what == QLatin1String("footer")) {
        need(1, 1);
        designer.setPageFooter(t[1]);
    } else if (what == QLatin1String("landscape")) {
        need(0, 0);
        designer.setLandscape();
    } else {
        // An include does not get this far, because TemplateDescription::read() has already
        // replaced it.
        throw DescriptionError(QStringLiteral("unknown directive: %1").arg(what));
    }
}

// Runs the directives of one description, includes followed.
void applyFile(UnoSpreadsheet &sheet, UnoSheetDesigner &designer, const QString &description)
{
    // The whole description is read before the first directive is applied, so an unclosed quote or
    // a bad include shows up before any cell is written.
    for (const TemplateDescription::Directive &directive : TemplateDescription::read(description)) {
        try {
            apply(sheet, designer, directive.words);
        } catch (const DescriptionError &e) {
            throw DescriptionError(QStringLiteral("%1: %2").arg(directive.where(), e.text()));
        } catch (const SpreadsheetError &e) {
            // Turned into a DescriptionError so that the message carries the file and line of the
            // directive that failed.
            throw DescriptionError(QStringLiteral("%1: %2").arg(directive.where(), e.text()));
        }
    }
}

// Builds one file; it appears under its name only when complete.
void build(const std::shared_ptr<OfficeProcess> &office, const QString &description, const QDir &output)
{
    UnoSpreadsheet sheet(office);
    UnoSheetDesigner designer(sheet);
    // The directives need a workbook to work on, so this comes before applyFile().
    sheet.newWorkbook();
    applyFile(sheet, designer, description);
    // The designer's writes are checked by the template lint, not against a record.
    RecordingSpreadsheet unrecorded(sheet);
    // Only the last ending is removed: "report.xlt.txt" is saved as "report.xlt".
    WorkbookSave::save(unrecorded, output.filePath(QFileInfo(description).completeBaseName()));
    sheet.close();
}

} // namespace

// Builds the descriptions in the order given, all with one office process. The first failure ends
// the run with exit code 1, and files finished before it stay; wrong usage gives 2.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: make-templates <output folder> <description>...\n");
        return 2;
    }
    const QDir output(args[1]);
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make-templates: cannot make %s\n", qPrintable(args[1]));
        return 1;
    }
    try {
        const std::shared_ptr<OfficeProcess> office = OfficeProcess::start();
        for (qsizetype i = 2; i < args.size(); ++i)
            build(office, args[i], output);
    } catch (const DescriptionError &e) {
        std::fprintf(stderr, "make-templates: %s\n", e.text().toUtf8().constData());
        return 1;
    } catch (const SpreadsheetError &e) {
        // Reached by errors outside a directive, such as those from starting the office or saving,
        // so there is no file and line to print.
        std::fprintf(stderr, "make-templates: %s\n", e.what());
        return 1;
    }
    return 0;
}
