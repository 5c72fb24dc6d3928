#pragma once

#include "core/output/OfficeProgress.h"
#include "core/output/OutputValues.h"

#include <QString>

class DbConnection;
struct ReportVariantTraits;

// The export of every report table of the year into a copy of its report template, saved under a file name
// the user chose.
class ExportRun
{
public:
    // The bar moves while the office starts, once the template is open, by 10 after each report table of the
    // year's template (the cover makes no step) and once the file is saved.
    static int progressMaximum(const ReportVariantTraits &traits);
    // A target whose folder is missing or takes no file is refused before the office starts, and the year gets
    // the columns its layout is read with (ColumnAdditions); every failure throws its error, "无法保存文件“…”：…"
    // for the save.
    static void run(const DbConnection &database, const ReportVariantTraits &traits, const OutputValues &values,
                    const QString &target, const OfficeProgress::Step &step = {});
};
