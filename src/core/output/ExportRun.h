#pragma once

#include "core/output/OutputValues.h"

#include <QString>
#include <functional>

class DbConnection;
struct ReportVariantTraits;

// The export of every report table of the year into a copy of its report template, saved under a file name
// the user chose.
class ExportRun
{
public:
    // Told the bar's position and maximum: (0, maximum) once the template is open, then after each table.
    using Step = std::function<void(int position, int maximum)>;

    // 10 for each report table of the year's template; the cover makes no step.
    static int progressMaximum(const ReportVariantTraits &traits);
    static void run(const DbConnection &database, const ReportVariantTraits &traits, const OutputValues &values,
                    const QString &target, const Step &step = {});
};
