#include "core/entry/ProjectListTemplate.h"

#include "core/common/FileNames.h"

namespace {

struct TemplateKind
{
    ReportTableId table;
    int number;        // 表三 … 表八
    bool from2014;     // a workbook of its own from 2014 ("N")
    bool from2015;     // and another from 2015 ("N2015")
};

constexpr TemplateKind kKinds[] = {
    {ReportTableId::ExpertCosts, 3, true, false},       {ReportTableId::SoftwareProgramme, 4, true, true},
    {ReportTableId::CisProgramme, 5, true, true},       {ReportTableId::ResultsPromotion, 6, false, false},
    {ReportTableId::ThousandTalents, 7, true, false},   {ReportTableId::AllocatedFunds, 8, false, false},
};

const TemplateKind *kindOf(ReportTableId table)
{
    for (const TemplateKind &k : kKinds)
        if (k.table == table)
            return &k;
    return nullptr;
}

// "", "N" or "N2015".
QString variantSuffix(const TemplateKind &k, int year)
{
    if (k.from2015 && year >= 2015)
        return QStringLiteral("N2015");
    if (k.from2014 && year >= 2014)
        return QStringLiteral("N");
    return {};
}

} // namespace

QString ProjectListTemplate::fileName(ReportTableId table, int year)
{
    const TemplateKind *k = kindOf(table);
    if (!k)
        return {};
    return QStringLiteral("Biao%1%2.xls").arg(k->number).arg(variantSuffix(*k, year));
}

QString ProjectListTemplate::offeredName(ReportTableId table, int year, const QString &curYear,
                                         const QString &unitName)
{
    const TemplateKind *k = kindOf(table);
    if (!k)
        return {};
    return FileNames::clean(curYear + unitName + QStringLiteral("表%1格式%2.xls").arg(k->number).arg(variantSuffix(*k, year)));
}
