#pragma once

#include "core/output/OfficeProgress.h"
#include "core/output/OutputValues.h"

#include <QList>
#include <QString>

class DbConnection;
struct ReportVariantTraits;

// Printing or previewing the ticked items of the print dialog from the year's report template: each item's
// sheets are filled and printed, or listed, right after each other. A preview saves the filled workbook as the
// preview file and then shows the listed sheets one after the other. Where the run is given a cover file, a
// preview saves the workbook as filled so far under that name right after the cover. Every sheet is printed as
// a job of its own, named after the sheet ("表一 决算报表"); a preview offers the same name to print with.
class PrintRun
{
public:
    enum class Mode { Print, View };

    // The bar moves while the office starts, once the template is open, by 10 after each ticked item that
    // fills a sheet of the year's template, and in View mode once the preview file is saved, before the
    // preview shows.
    static int progressMaximum(const ReportVariantTraits &traits, const QList<int> &tickedItems, Mode mode);
    // The print job of a sheet of the report template.
    static QString jobName(const QString &sheetName);

    // tickedItems: item indexes of the dialog, in any order; previewFile is written in View mode only. The year
    // gets the columns its layout is read with (ColumnAdditions) before the office starts.
    static void run(const DbConnection &database, const ReportVariantTraits &traits, const OutputValues &values,
                    const QList<int> &tickedItems, Mode mode, const QString &previewFile,
                    const QString &coverFile = {}, const OfficeProgress::Step &step = {});
};
