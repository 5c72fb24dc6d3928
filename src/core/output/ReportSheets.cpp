#include "core/output/ReportSheets.h"

#include "core/data/ReportVariantTraits.h"

namespace {

using enum ValueForm;

FixedSheet tbl1Sheet()
{
    return {1,
            SheetHeading::UnitHeader,
            QStringLiteral("select nLineID,E0,E1,E2,E3,E4,E5,E6,E7,E8,E9,E10,E11,E12,E13,E14,E15,"
                           "A0,A1,A2,A3,A4,A5,A6,A7,A8,A9 from tbl1"),
            {{QStringLiteral("E0"), QStringLiteral("C7"), CellMoney},   {QStringLiteral("E1"), QStringLiteral("C8"), CellMoney},
             {QStringLiteral("E2"), QStringLiteral("C9"), CellMoney},   {QStringLiteral("E3"), QStringLiteral("D7"), CellMoney},
             {QStringLiteral("E4"), QStringLiteral("D8"), CellMoney},   {QStringLiteral("E5"), QStringLiteral("D9"), CellMoney},
             {QStringLiteral("E6"), QStringLiteral("C11"), CellMoney},  {QStringLiteral("E7"), QStringLiteral("D11"), CellMoney},
             {QStringLiteral("E8"), QStringLiteral("G7"), CellMoney},   {QStringLiteral("E9"), QStringLiteral("H7"), CellMoney},
             {QStringLiteral("E10"), QStringLiteral("G10"), CellMoney}, {QStringLiteral("E11"), QStringLiteral("G11"), CellMoney},
             {QStringLiteral("E12"), QStringLiteral("G12"), CellMoney}, {QStringLiteral("E13"), QStringLiteral("H10"), CellMoney},
             {QStringLiteral("E14"), QStringLiteral("H11"), CellMoney}, {QStringLiteral("E15"), QStringLiteral("H12"), CellMoney},
             {QStringLiteral("A0"), QStringLiteral("C6"), CellMoney},   {QStringLiteral("A1"), QStringLiteral("D6"), CellMoney},
             {QStringLiteral("A2"), QStringLiteral("C13"), CellMoney},  {QStringLiteral("A3"), QStringLiteral("D13"), CellMoney},
             {QStringLiteral("A4"), QStringLiteral("G6"), CellMoney},   {QStringLiteral("A5"), QStringLiteral("H6"), CellMoney},
             {QStringLiteral("A6"), QStringLiteral("G9"), CellMoney},   {QStringLiteral("A7"), QStringLiteral("H9"), CellMoney},
             {QStringLiteral("A8"), QStringLiteral("G13"), CellMoney},  {QStringLiteral("A9"), QStringLiteral("H13"), CellMoney}}};
}

// The sheets of the other tables carry their place, heading and row steps; the cells they write come with
// each table's own sheet description.
FixedSheet fixedFrame(int sheet, SheetHeading heading, const QString &table)
{
    return {sheet, heading, QStringLiteral("select nLineID from %1").arg(table), {}};
}

ListSheets listFrame(const QString &table, bool headedWhenEmpty, QList<ListSheet> sheets)
{
    return {QStringLiteral("select nLineID from %1 order by nLineID").arg(table), headedWhenEmpty, std::move(sheets)};
}

} // namespace

std::optional<SheetFill> ReportSheets::item(const ReportVariantTraits &traits, int index)
{
    switch (index) {
    case 0:
        return tbl1Sheet();
    case 1:
        return fixedFrame(2, SheetHeading::UnitHeader, QStringLiteral("tbl2"));
    case 2:
        return listFrame(QStringLiteral("tbl3"), true, {{3, 4, 2, 3, {}}, {4, 4, 1, 2, {}}});
    case 3:
        return listFrame(QStringLiteral("tbl4"), false, {{5, 4, 2, 3, {}}, {6, 4, 1, 2, {}}});
    case 4:
        return listFrame(QStringLiteral("tbl5"), false, {{7, 4, 2, 3, {}}, {8, 4, 1, 2, {}}});
    case 5:
        return listFrame(QStringLiteral("tbl6"), true, {{9, 4, 2, 3, {}}});
    case 6:
        return listFrame(QStringLiteral("tbl10"), false, {{10, 4, 2, 3, {}}, {11, 4, 1, 2, {}}});
    case 7:
        return listFrame(QStringLiteral("tbl7"), true, {{12, 4, 1, 3, {}}});
    case 8:
        return listFrame(QStringLiteral("tbl8"), true, {{13, 5, 2, 3, {}}});
    case 9:
        return fixedFrame(14, SheetHeading::UnitHeader, QStringLiteral("tbl9"));
    case tbl11Item:
        if (!traits.storesTbl11)
            return std::nullopt;
        return fixedFrame(15, SheetHeading::AuditTitle, QStringLiteral("tbl11"));
    case coverItem:
        return CoverSheet{traits.storesTbl11 ? 16 : 15};
    default:
        return std::nullopt;
    }
}
