/*
 * Keeps a hand-written table of how each list sheet of the three template kinds should look, and
 * makes test lines and expected cell values from it. The later and the legacy sheets are joined
 * once into a single list, searched by kind and sheet number. For a sheet, fullLine gives each
 * field a value through storedValue, storeLine writes such a line to the database, and shownValue
 * turns a stored value into what its cell should hold. Whether a field is money, a count, a date
 * or text is judged from its name alone, so the spelling of the names matters.
 */
#include "ExpectedListSheets.h"

#include "core/data/Query.h"

namespace {

using Id = ReportTableId;
using Fits = QList<std::pair<QString, int>>;

// Lets the sheet tables give their byte limits as plain literals. The field names are ASCII, so
// fromLatin1 keeps them intact.
Fits fitsOf(std::initializer_list<std::pair<const char *, int>> pairs)
{
    Fits fits;
    for (const auto &[field, bytes] : pairs)
        fits.append({QString::fromLatin1(field), bytes});
    return fits;
}

QList<ExpectedListSheet> laterSheets()
{
    constexpr auto L = ListTemplate::Later;
    const QStringList planCosts =
        fields("nLineID sProjectID dPlanPay dExpertPay dIntViaticum dExpertAlimony dCityTraffic dOtherOutlay dTotal");
    // The pocket money goes in before dCityTraffic, so from 2014 that field moves from column G to
    // H and those after it move along.
    const QStringList planCostsWithPocketMoney = fields("nLineID sProjectID dPlanPay dExpertPay dIntViaticum "
                                                        "dExpertAlimony dExpertPocketMoney dCityTraffic dOtherOutlay dTotal");
    const QStringList experts = fields("nLineID sProjectID sProjectName dateBegin dateEnd nExpertNumber sExpertName sExpertCountry");
    // ddateNum follows dateEnd, which moves nExpertNumber from column F to G from 2014.
    const QStringList expertsWithDays =
        fields("nLineID sProjectID sProjectName dateBegin dateEnd ddateNum nExpertNumber sExpertName sExpertCountry");
    // The lists with sProjectType serve tbl3 and tbl10; tbl4 and tbl5 use the ones without it.
    const QStringList typedExperts =
        fields("nLineID sProjectID sProjectName sProjectType dateBegin dateEnd nExpertNumber sExpertName sExpertCountry");
    const QStringList typedExpertsWithDays = fields("nLineID sProjectID sProjectName sProjectType dateBegin dateEnd "
                                                    "ddateNum nExpertNumber sExpertName sExpertCountry");
    // An empty daysColumns means the same columns in all years, as on sheet 11, where the costs of
    // tbl10 gain no pocket money. Sheet 13 names nLineID twice because its two halves each show
    // the line number.
    return {
        {L, 3, Id::ExpertCosts, QStringLiteral("tbl3"), true, 4, 3, 0, true, typedExperts, typedExpertsWithDays,
         fitsOf({{"sProjectName", 24}, {"sExpertName", 26}, {"sExpertCountry", 16}})},
        {L, 4, Id::ExpertCosts, QStringLiteral("tbl3"), true, 4, 2, 0, true,
         fields("nLineID sProjectID dExpertPay dIntViaticum dExpertPocketMoney dRBTraffic dCityTraffic dOtherOutlay dTotal"),
         {}, {}},
        {L, 5, Id::SoftwareProgramme, QStringLiteral("tbl4"), false, 4, 3, 0, false, experts, expertsWithDays,
         fitsOf({{"sProjectName", 24}, {"sExpertName", 26}, {"sExpertCountry", 22}})},
        {L, 6, Id::SoftwareProgramme, QStringLiteral("tbl4"), false, 4, 2, 0, false, planCosts, planCostsWithPocketMoney, {}},
        {L, 7, Id::CisProgramme, QStringLiteral("tbl5"), false, 4, 3, 0, false, experts, expertsWithDays,
         fitsOf({{"sProjectName", 28}, {"sExpertName", 18}, {"sExpertCountry", 22}})},
        {L, 8, Id::CisProgramme, QStringLiteral("tbl5"), false, 4, 2, 0, false, planCosts, planCostsWithPocketMoney, {}},
        {L, 9, Id::ResultsPromotion, QStringLiteral("tbl6"), true, 4, 3, 0, false,
         fields("nLineID sProjectID sProjectName dateActualizeBegin dateActualizeEnd sProjectContent dPlanMoney "
                "dPracticeMoney"),
         {}, fitsOf({{"sProjectName", 22}, {"sProjectContent", 24}})},
        {L, 10, Id::ThousandTalents, QStringLiteral("tbl10"), false, 4, 3, 0, false, typedExperts, typedExpertsWithDays,
         fitsOf({{"sProjectName", 28}, {"sExpertName", 18}, {"sExpertCountry", 22}})},
        {L, 11, Id::ThousandTalents, QStringLiteral("tbl10"), false, 4, 2, 0, false, planCosts, {}, {}},
        {L, 12, Id::AllocatedFunds, QStringLiteral("tbl7"), true, 4, 3, 0, false,
         fields("nLineID sProjectID sProjectName sUnitName dYearBeginMoney dYearEndMoney"), {},
         fitsOf({{"sProjectName", 34}, {"sUnitName", 36}})},
        {L, 13, Id::CurrentAccounts, QStringLiteral("tbl8"), true, 5, 3, 0, false,
         fields("nLineID sName1 sReason1 dYearBeginMoney1 dYearEndMoney1 nLineID sName2 sReason2 dYearBeginMoney2 "
                "dYearEndMoney2"),
         {}, fitsOf({{"sName1", 14}, {"sReason1", 17}, {"sName2", 14}, {"sReason2", 14}})},
    };
}

// No sheet here has daysColumns, so columnsIn returns the same list for any year. The sheet
// numbers differ between the two kinds: tbl6 is sheet 9 in Layout2010 but 7 in OldVersion, where
// tbl4 and tbl5 take one sheet each. That is why a lookup needs the kind as well as the number.
QList<ExpectedListSheet> legacySheets()
{
    constexpr auto N = ListTemplate::Layout2010;
    constexpr auto M = ListTemplate::OldVersion;
    const auto tbl6 = fields("nLineID sProjectID sProjectName dateActualizeBegin dateActualizeEnd sProjectContent "
                             "dPlanMoney dPracticeMoney");
    const auto tbl7 = fields("nLineID sProjectID sProjectName sUnitName dYearBeginMoney dYearEndMoney");
    const auto tbl8 = fields("nLineID sName1 sReason1 dYearBeginMoney1 dYearEndMoney1 nLineID sName2 sReason2 "
                             "dYearBeginMoney2 dYearEndMoney2");
    const auto experts = fields("nLineID sProjectID sProjectName dateBegin dateEnd nExpertNumber sExpertName sExpertCountry");
    const Fits tbl6Fits = fitsOf({{"sProjectName", 22}, {"sProjectContent", 24}});
    const Fits tbl7Fits = fitsOf({{"sProjectName", 34}, {"sUnitName", 36}});
    const Fits tbl8Fits = fitsOf({{"sName1", 14}, {"sReason1", 17}, {"sName2", 14}, {"sReason2", 14}});
    return {
        {N, 3, Id::ExpertCosts, QStringLiteral("tbl3"), false, 4, 3, 0, true,
         fields("nLineID sProjectID sProjectName sProjectType dateBegin dateEnd nExpertNumber sExpertName sExpertCountry"),
         {}, fitsOf({{"sProjectName", 24}, {"sExpertName", 26}, {"sExpertCountry", 16}})},
        {N, 4, Id::ExpertCosts, QStringLiteral("tbl3"), false, 4, 2, 0, true,
         fields("nLineID sProjectID dExpertPay dIntViaticum dExpertPocketMoney dRBTraffic dCityTraffic dOtherOutlay dTotal"),
         {}, {}},
        {N, 5, Id::SoftwareProgramme, QStringLiteral("tbl4"), false, 4, 3, 0, false, experts, {},
         fitsOf({{"sProjectName", 24}, {"sExpertName", 26}, {"sExpertCountry", 22}})},
        {N, 6, Id::SoftwareProgramme, QStringLiteral("tbl4"), false, 4, 2, 0, false,
         fields("nLineID sProjectID dAgencyService dExpertPay dIntViaticum dExpertAlimony dOtherOutlay dTotal"), {}, {}},
        {N, 7, Id::CisProgramme, QStringLiteral("tbl5"), false, 4, 3, 0, false, experts, {},
         fitsOf({{"sProjectName", 28}, {"sExpertName", 18}, {"sExpertCountry", 22}})},
        {N, 8, Id::CisProgramme, QStringLiteral("tbl5"), false, 4, 2, 0, false,
         fields("nLineID sProjectID dOfferupEnc dExpertPay dIntViaticum dExpertAlimony dOtherOutlay dTotal"), {}, {}},
        {N, 9, Id::ResultsPromotion, QStringLiteral("tbl6"), false, 4, 3, 0, false, tbl6, {}, tbl6Fits},
        {N, 10, Id::AllocatedFunds, QStringLiteral("tbl7"), false, 4, 3, 0, false, tbl7, {}, tbl7Fits},
        {N, 11, Id::CurrentAccounts, QStringLiteral("tbl8"), false, 5, 3, 0, false, tbl8, {}, tbl8Fits},
        {M, 3, Id::ExpertCosts, QStringLiteral("tbl3"), false, 4, 3, 1, false,
         fields("nLineID sProjectID sProjectName sProjectType sOrganizeExpert sDLTExpert dateBegin dateEnd nExpertNumber "
                "sExpertName sExpertCountry"),
         {}, {}},
        {M, 4, Id::ExpertCosts, QStringLiteral("tbl3"), false, 4, 3, 1, false,
         fields("nLineID sProjectID dExpertPay dIntViaticum dExpertPocketMoney dRBTraffic dCityTraffic dOfferupEnc "
                "dOtherOutlay dTotal"),
         {}, {}},
        {M, 5, Id::SoftwareProgramme, QStringLiteral("tbl4"), false, 4, 2, 0, false,
         fields("nLineID sProjectID sProjectName nExpertNumber dExpertPay dIntViaticum dExpertAlimony dAgencyService "
                "dOtherOutlay dTotal"),
         {}, {}},
        {M, 6, Id::CisProgramme, QStringLiteral("tbl5"), false, 4, 2, 0, false,
         fields("nLineID sProjectID sProjectName nExpertNumber dExpertPay dIntViaticum dExpertAlimony dOfferupEnc "
                "dOtherOutlay dTotal"),
         {}, {}},
        {M, 7, Id::ResultsPromotion, QStringLiteral("tbl6"), false, 4, 3, 0, false, tbl6, {}, tbl6Fits},
        {M, 8, Id::AllocatedFunds, QStringLiteral("tbl7"), false, 4, 3, 0, false, tbl7, {}, tbl7Fits},
        {M, 9, Id::CurrentAccounts, QStringLiteral("tbl8"), false, 5, 3, 0, false, tbl8, {}, tbl8Fits},
    };
}

} // namespace

QByteArray ExpectedListSheet::templateName() const
{
    // There is no default branch, so a compiler can warn when a new ListTemplate value is not
    // handled here.
    switch (kind) {
    case ListTemplate::Later:
        return "later";
    case ListTemplate::Layout2010:
        return "NModel";
    case ListTemplate::OldVersion:
        return "Model";
    }
    return {};
}

const QList<ExpectedListSheet> &expectedListSheets()
{
    // Built on the first call and kept until the program ends, so references to the list and to
    // its sheets stay valid.
    static const QList<ExpectedListSheet> all = laterSheets() + legacySheets();
    return all;
}

const ExpectedListSheet &expectedListSheet(ListTemplate kind, int sheet)
{
    for (const ExpectedListSheet &s : expectedListSheets())
        if (s.kind == kind && s.sheet == sheet)
            return s;
    // qFatal ends the program, so a wrong kind or number stops the test run at once and no return
    // value is needed.
    qFatal("no list sheet %d", sheet);
}

QStringList fields(const char *list)
{
    // Names must be separated by exactly one blank. Two in a row would yield an empty name and
    // shift the columns after it, and a list broken over two literals needs the blank at the end
    // of the first.
    return QString::fromLatin1(list).split(QLatin1Char(' '));
}

bool isMoney(const QString &field)
{
    // dTotal counts as money, while dateBegin and ddateNum fail at their lower-case second letter.
    // The size is tested first so that field[1] exists.
    return field.size() > 1 && field[0] == QLatin1Char('d') && field[1].isUpper() && field != QLatin1String("ddateNum");
}

bool isCount(const QString &field)
{
    return field == QLatin1String("ddateNum") || field == QLatin1String("nExpertNumber");
}

QVariant storedValue(const ExpectedListSheet &s, const QString &field, int line, int index)
{
    if (isMoney(field))
        return 1000.25 * line + index;
    if (isCount(field))
        return 10 * line + index;
    if (field.startsWith(QLatin1String("date")))
        return QStringLiteral("%1-%2-%3")
            .arg(s.kind == ListTemplate::Later ? 2015 : 2010)
            .arg(line % 12 + 1, 2, 10, QLatin1Char('0'))
            .arg(index + 1, 2, 10, QLatin1Char('0'));
    // The field name already tells texts of one line apart, so the index is not used:
    // sProjectName-2.
    return QStringLiteral("%1-%2").arg(field).arg(line);
}

QVariant shownValue(const QString &field, const QVariant &stored)
{
    // A count is stored as an integer but expected as a double, so both kinds of number compare as
    // the same type.
    if (isMoney(field) || isCount(field))
        return stored.toDouble();
    return stored.toString();
}

QVariantMap fullLine(const ExpectedListSheet &s, int line)
{
    QVariantMap values;
    const QStringList &columns = s.allColumns();
    // nLineID is left out because storeLine puts it in itself, and a second entry would name the
    // column twice. It still counts towards the index: sName1 has index 1, and sName2 has 6
    // because the second nLineID stands at 5.
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (columns[i] != QLatin1String("nLineID"))
            values[columns[i]] = storedValue(s, columns[i], line, int(i));
    return values;
}

QString bytesOfText(int bytes)
{
    // 15 bytes give seven characters and one letter, 7 * 2 + 1. An even count has no letter, and 0
    // gives an empty text. This allows texts exactly at a limit and one byte beyond it.
    return QString(bytes / 2, QChar(0x4E2D)) + (bytes % 2 ? QStringLiteral("a") : QString());
}

// The limits of the four fields differ, so one text can exceed some and not others: 15 bytes are
// beyond the 14 of sName1, sName2 and sReason2 but within the 17 of sReason1.
QVariantMap currentAccountTexts(const QString &text)
{
    return {{QStringLiteral("sName1"), text}, {QStringLiteral("sReason1"), text}, {QStringLiteral("sName2"), text},
            {QStringLiteral("sReason2"), text}};
}

QStringList rowTextsAndFits(const QStringList &calls, int row)
{
    // The closing blank keeps row 7 from also matching row 70.
    const QString rowText = QStringLiteral("text %1 ").arg(row);
    QStringList picked;
    for (const QString &call : calls)
        if (call.startsWith(rowText) || call.startsWith(QLatin1String("fitRows ")))
            picked << call.section(QLatin1Char(' '), 0, 2);
    return picked;
}

void storeLine(const DbConnection &database, const QString &table, int line, const QVariantMap &values)
{
    // Columns and parameters grow in step, starting with the line number, so each placeholder
    // meets its own value. Empty values still give a valid insert of nLineID alone.
    QStringList columns{QStringLiteral("nLineID")};
    QVariantList params{line};
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        columns << it.key();
        params << it.value();
    }
    // Table and column names cannot be bound and go into the text, while the values are bound.
    // Values for dTotal and sProjectID give (nLineID,dTotal,sProjectID) values (?,?,?).
    Query::exec(database,
                QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(table, columns.join(QLatin1Char(',')),
                         QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','))),
                params);
}
