#pragma once

#include "core/output/OutputValues.h"

#include <QList>
#include <QString>

class DbConnection;
struct ReportVariantTraits;

// Printing or previewing the ticked items of the print dialog from the year's report template: each item's
// sheets are filled and printed, or listed, right after each other. A preview saves the filled workbook as the
// preview file and then shows the listed sheets one after the other. Where the run is given a cover file, a
// preview saves the workbook as filled so far under that name right after the cover.
class PrintRun
{
public:
    enum class Mode { Print, View };

    // tickedItems: item indexes of the dialog, in any order; previewFile is written in View mode only.
    static void run(const DbConnection &database, const ReportVariantTraits &traits, const OutputValues &values,
                    const QList<int> &tickedItems, Mode mode, const QString &previewFile,
                    const QString &coverFile = {});
};
