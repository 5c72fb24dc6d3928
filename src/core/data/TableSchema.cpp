/*
 * Describes the tables of a year database as data: for each column its name, its kind, the report
 * variants that use it and its origin. One function for each table shape chains calls on a Columns
 * builder, and yearDatabase() runs these functions once and keeps the result. find() then leads to
 * a table, and column() and columnNames() to its columns. The order of the add() calls matters,
 * since columnNames() hands the names out in that order.
 */
#include "core/data/TableSchema.h"

#include <utility>

namespace {

namespace V = ReportVariantSets;
using K = ColumnKind;
using O = ColumnOrigin;

// The single variant as a set, so that it can be joined to the sets of ReportVariantSets with "|".
constexpr ReportVariants Old = ReportVariant::OldVersionData;

// Builds one table's column list in storing order.
class Columns
{
public:
    // Left at its defaults, a column is used in every variant and comes from the template; to give
    // an origin, the variants must be given too. Names are not checked for duplicates, and of two
    // alike TableSchema::column() would find only the first.
    Columns &add(const QString &name, ColumnKind kind, ReportVariants usedIn = V::All,
                 ColumnOrigin origin = O::Template)
    {
        m_list.append(ColumnMetadata{name, kind, usedIn, origin});
        return *this;
    }
    // prefix + from ... prefix + to, all alike.
    Columns &range(const char *prefix, int from, int to, ColumnKind kind, ReportVariants usedIn = V::All)
    {
        // Both ends are included: "E" from 0 to 15 adds sixteen columns, E0 to E15. The origin
        // stays the default one.
        for (int i = from; i <= to; ++i)
            add(QString::fromLatin1(prefix) + QString::number(i), kind, usedIn);
        return *this;
    }
    // Moves the list out of the builder, so this must be the last call on it.
    QList<ColumnMetadata> take() { return std::move(m_list); }

private:
    QList<ColumnMetadata> m_list;
};

QList<ColumnMetadata> tbl1()
{
    return Columns().add("nLineID", K::Integer).range("E", 0, 15, K::Money).range("A", 0, 9, K::Money).take();
}

// Through 2012 E12 and E13 mean less: the through-2010 layout writes both as 0, 2011 and 2012 write E13 as 0.
QList<ColumnMetadata> tbl2()
{
    // E12 and E13 stand outside the ranges because their variants differ. Layout2010 gets E0 to
    // E11, Y2011 adds E12, and from Y2013 on the row runs to E17. Old-version data has E12 and E13
    // but nothing from E14 to E17. A0 to A5 belong to all of them.
    return Columns()
        .add("nLineID", K::Integer)
        .range("E", 0, 11, K::Money)
        .add("E12", K::Money, Old | V::Layout2011)
        .add("E13", K::Money, Old | V::From2013)
        .range("E", 14, 17, K::Money, V::From2013)
        .range("A", 0, 5, K::Money)
        .take();
}

QList<ColumnMetadata> tbl3()
{
    // Three columns are used by old-version data alone, and ddateNum only from 2014. Of the twenty
    // columns columnNames() therefore gives 19 for old-version data, 16 for Layout2010 up to
    // Y2013, and 17 from Y2014.
    return Columns()
        .add("nLineID", K::Integer)
        .add("sProjectID", K::Text)
        .add("sProjectName", K::Text)
        .add("sProjectType", K::Text)
        .add("sOrganizeExpert", K::Text, Old)
        .add("sDLTExpert", K::Text, Old)
        .add("dateBegin", K::Date)
        .add("dateEnd", K::Date)
        .add("ddateNum", K::Days, V::From2014, O::StartUpgrade)
        .add("nExpertNumber", K::Count)
        .add("sExpertName", K::Text)
        .add("sExpertCountry", K::Text)
        .add("dExpertPay", K::Money)
        .add("dIntViaticum", K::Money)
        .add("dExpertPocketMoney", K::Money)
        .add("dRBTraffic", K::Money)
        .add("dCityTraffic", K::Money)
        .add("dOfferupEnc", K::Money, Old)
        .add("dOtherOutlay", K::Money)
        .add("dTotal", K::Money)
        .take();
}

// tbl4 and tbl5 differ only in the through-2010 plan column: dAgencyService or dOfferupEnc.
QList<ColumnMetadata> tbl4or5(const char *legacyPlanColumn)
{
    // Every variant except old-version data. The plan amount changes its column with the layout:
    // V::Legacy and V::Layout2011 do not overlap and together cover all variants, so each variant
    // has exactly one. For tbl4 that is dAgencyService in Layout2010 and dPlanPay in Y2011. Unlike
    // in tbl3, dExpertPocketMoney is used here only from 2015.
    constexpr ReportVariants dated = ReportVariant::Layout2010 | V::Layout2011;
    return Columns()
        .add("nLineID", K::Integer)
        .add("sProjectID", K::Text)
        .add("sProjectName", K::Text)
        .add("dateBegin", K::Date, dated)
        .add("dateEnd", K::Date, dated)
        .add("ddateNum", K::Days, V::From2014, O::StartUpgrade)
        .add("nExpertNumber", K::Count)
        .add("sExpertName", K::Text, dated)
        .add("sExpertCountry", K::Text, dated)
        .add(legacyPlanColumn, K::Money, V::Legacy)
        .add("dPlanPay", K::Money, V::Layout2011)
        .add("dExpertPay", K::Money)
        .add("dIntViaticum", K::Money)
        .add("dExpertAlimony", K::Money)
        .add("dExpertPocketMoney", K::Money, V::From2015, O::StartUpgrade)
        .add("dCityTraffic", K::Money, V::Layout2011, O::Reading2011)
        .add("dOtherOutlay", K::Money)
        .add("dTotal", K::Money)
        .take();
}

// No column of tbl6, tbl7 or tbl8 names a variant, so columnNames() gives the same list for each
// of these tables whatever the report.
QList<ColumnMetadata> tbl6()
{
    return Columns()
        .add("nLineID", K::Integer)
        .add("sProjectID", K::Text)
        .add("sProjectName", K::Text)
        .add("dateActualizeBegin", K::Date)
        .add("dateActualizeEnd", K::Date)
        .add("sProjectContent", K::Text)
        .add("dPlanMoney", K::Money)
        .add("dPracticeMoney", K::Money)
        .take();
}

QList<ColumnMetadata> tbl7()
{
    return Columns()
        .add("nLineID", K::Integer)
        .add("sProjectID", K::Text)
        .add("sProjectName", K::Text)
        .add("sUnitName", K::Text)
        .add("dYearBeginMoney", K::Money)
        .add("dYearEndMoney", K::Money)
        .take();
}

// One record carries two groups of four columns side by side, told apart by the suffix 1 or 2.
QList<ColumnMetadata> tbl8()
{
    return Columns()
        .add("nLineID", K::Integer)
        .add("sName1", K::Text)
        .add("sReason1", K::Text)
        .add("dYearBeginMoney1", K::Money)
        .add("dYearEndMoney1", K::Money)
        .add("sName2", K::Text)
        .add("sReason2", K::Text)
        .add("dYearBeginMoney2", K::Money)
        .add("dYearEndMoney2", K::Money)
        .take();
}

// The figures E0-E16 are amounts (some shown as counts); the remark of E(k) is E(17 + k), that of E34 is E35.
// Figures a variant does not use are stored as 0 and their remarks empty.
ReportVariants tbl9FigureUse(int k)
{
    // These two figures are missing in Layout2010 only. With the next case, that layout keeps nine
    // figures (E0, E1, E3 to E6, E14 to E16), the 2011 variants keep eleven and E34 besides, and
    // old-version data keeps all seventeen.
    if (k == 2 || k == 7)
        return Old | V::Layout2011;
    if (k >= 8 && k <= 13)
        return Old;
    return V::All;
}

// The columns do not follow their numbers: E0 to E16 come first, then E34, then the remarks E17 to
// E33 and last E35. Both loops ask tbl9FigureUse() with the figure's k, so a figure and its remark
// are used in the same variants: for k = 8 these are E8 and E25, both for old-version data only.
QList<ColumnMetadata> tbl9()
{
    Columns c;
    c.add("nLineID", K::Integer);
    for (int k = 0; k <= 16; ++k)
        c.add(QStringLiteral("E%1").arg(k), K::Money, tbl9FigureUse(k));
    c.add("E34", K::Money, V::Layout2011, O::Reading2011);
    for (int k = 0; k <= 16; ++k)
        c.add(QStringLiteral("E%1").arg(17 + k), K::Text, tbl9FigureUse(k));
    c.add("E35", K::Text, V::Layout2011, O::Reading2011);
    return c.take();
}

// dOfferupEnc is selected by this table's readers and never used.
QList<ColumnMetadata> tbl10()
{
    // Each used column is limited to Layout2011 or a part of it, so columnNames() is empty for the
    // two older variants. nExpertNumber and nExpertNum are separate columns, the second used only
    // from 2014. The empty set on dOfferupEnc matches no variant: columnNames() leaves it out,
    // while column() still finds it.
    constexpr ReportVariants L = V::Layout2011;
    return Columns()
        .add("nLineID", K::Integer, L)
        .add("sProjectID", K::Text, L)
        .add("sProjectName", K::Text, L)
        .add("sProjectType", K::Text, L, O::Reading2011)
        .add("dateBegin", K::Date, L)
        .add("dateEnd", K::Date, L)
        .add("ddateNum", K::Days, V::From2014, O::StartUpgrade)
        .add("nExpertNumber", K::Count, L)
        .add("sExpertName", K::Text, L)
        .add("sExpertCountry", K::Text, L)
        .add("dPlanPay", K::Money, L)
        .add("dExpertPay", K::Money, L)
        .add("dIntViaticum", K::Money, L)
        .add("dExpertAlimony", K::Money, L)
        .add("dCityTraffic", K::Money, L)
        .add("dOtherOutlay", K::Money, L)
        .add("dTotal", K::Money, L)
        .add("nExpertNum", K::Count, V::From2014, O::StartUpgrade)
        .add("dOfferupEnc", K::Money, {})
        .take();
}

// The whole table begins with 2013, as its first stored year in ReportCatalog does; for Y2011,
// columnNames() gives an empty list.
QList<ColumnMetadata> tbl11()
{
    return Columns()
        .add("nLineID", K::Integer, V::From2013)
        .range("E", 0, 43, K::Money, V::From2013)
        .add("M1", K::Text, V::From2013)
        .take();
}

QList<ColumnMetadata> tblUnitInfo()
{
    return Columns()
        .add("ID", K::Integer)
        .add("sUnitID", K::Text)
        .add("sUnitName", K::Text)
        .add("dateReportDate", K::Date)
        .add("sUnitMaster", K::Text)
        .add("sFinanceMaster", K::Text)
        .add("sLister", K::Text)
        .take();
}

QList<ColumnMetadata> tblOptions()
{
    // The key is spelled "id" here and "ID" in tblUnitInfo. column() takes either spelling, but
    // columnNames() returns each as written in its own list.
    return Columns()
        .add("id", K::Integer)
        .add("bArrowDirection", K::YesNo)
        .add("nInterval", K::Integer)
        .add("nYear", K::Text) // "2002" marks old-version data
        .take();
}

// IID is used only up to Layout2010; from 2011 columnNames() gives the first four columns.
QList<ColumnMetadata> tblAuditing()
{
    return Columns()
        .add("nLineID", K::Integer)
        .add("sRelation", K::Text)
        .add("sPosition", K::Text)
        .add("bError", K::YesNo)
        .add("IID", K::Integer, V::Legacy, O::AuditPrint)
        .take();
}

QList<ColumnMetadata> tblCompare()
{
    return Columns().add("nLineID", K::Integer).add("sRelation", K::Text).add("sPosition", K::Text).take();
}

QList<ColumnMetadata> tblColWidth()
{
    return Columns()
        .add("bytTableID", K::Integer)
        .add("bytColID", K::Integer)
        .add("lngColWidth", K::Integer)
        .take();
}

} // namespace

TableSchema::TableSchema(QString name, QList<ColumnMetadata> columns, QString caption)
    : m_name(std::move(name)), m_columns(std::move(columns)), m_caption(std::move(caption))
{
}

// Looks through the columns of all variants, so a hit does not mean that a given report uses the
// column; test usedIn for that. The pointer leads into this object's own list and is valid only as
// long as the object is; an unknown name gives nullptr.
const ColumnMetadata *TableSchema::column(const QString &name) const
{
    for (const ColumnMetadata &c : m_columns) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

// Keeps the storing order. The list can be empty, as for tbl11 with Y2011, so a statement built
// from it needs that case handled first.
QStringList TableSchema::columnNames(ReportVariant variant) const
{
    QStringList names;
    for (const ColumnMetadata &c : m_columns) {
        if (c.usedIn.testFlag(variant))
            names << c.name;
    }
    return names;
}

// Built at the first call and unchanged until the program ends, so pointers from find(), and from
// column() on these tables, can be kept. tbl4 and tbl5 share one function and differ by the column
// name passed to it. Only the five tables that are not report tables are given a caption here.
const QList<TableSchema> &TableSchema::yearDatabase()
{
    static const QList<TableSchema> tables{
        {QStringLiteral("tbl1"), tbl1()},
        {QStringLiteral("tbl2"), tbl2()},
        {QStringLiteral("tbl3"), tbl3()},
        {QStringLiteral("tbl4"), tbl4or5("dAgencyService")},
        {QStringLiteral("tbl5"), tbl4or5("dOfferupEnc")},
        {QStringLiteral("tbl6"), tbl6()},
        {QStringLiteral("tbl7"), tbl7()},
        {QStringLiteral("tbl8"), tbl8()},
        {QStringLiteral("tbl9"), tbl9()},
        {QStringLiteral("tbl10"), tbl10()},
        {QStringLiteral("tbl11"), tbl11()},
        {QStringLiteral("tblUnitInfo"), tblUnitInfo(), QStringLiteral("单位信息表")},
        {QStringLiteral("tblOptions"), tblOptions(), QStringLiteral("选项表")},
        {QStringLiteral("tblAuditing"), tblAuditing(), QStringLiteral("审核关系表")},
        {QStringLiteral("tblCompare"), tblCompare(), QStringLiteral("比较关系表")},
        {QStringLiteral("tblColWidth"), tblColWidth(), QStringLiteral("列宽表")},
    };
    return tables;
}

// Ignores case, so "TBL3" finds tbl3; a name outside the list gives nullptr, which the caller must
// test before use.
const TableSchema *TableSchema::find(const QString &table)
{
    for (const TableSchema &t : yearDatabase()) {
        if (t.name().compare(table, Qt::CaseInsensitive) == 0)
            return &t;
    }
    return nullptr;
}
