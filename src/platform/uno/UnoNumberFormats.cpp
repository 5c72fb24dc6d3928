/*
 * Turns number format codes into the keys one document knows them by, and answers questions about
 * keys. Each answer from the office is kept in a hash, so repeated questions cost no further call.
 */
#include "platform/uno/UnoNumberFormats.h"

#include "platform/uno/UnoStrings.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

using namespace css;

UnoNumberFormats::UnoNumberFormats(const uno::Reference<uno::XInterface> &document)
{
    const uno::Reference<util::XNumberFormatsSupplier> supplier(document, uno::UNO_QUERY_THROW);
    m_formats = supplier->getNumberFormats();
}

sal_Int32 UnoNumberFormats::key(const QString &code)
{
    const auto known = m_keys.constFind(code);
    if (known != m_keys.constEnd())
        return *known;
    const lang::Locale locale(OUString("en"), OUString("US"), OUString());
    const OUString formatCode = toOUString(code);
    // queryKey answers -1 for a code the document lacks; only then is the format added.
    sal_Int32 found = m_formats->queryKey(formatCode, locale, false);
    if (found == -1)
        found = m_formats->addNew(formatCode, locale);
    m_keys.insert(code, found);
    return found;
}

bool UnoNumberFormats::isDate(sal_Int32 key)
{
    const auto known = m_dates.constFind(key);
    if (known != m_dates.constEnd())
        return *known;
    sal_Int16 type = 0;
    m_formats->getByKey(key)->getPropertyValue(OUString("Type")) >>= type;
    // Type is a set of bits: a date with time is 6, DATE 2 plus TIME 4, so 6 & 2 still counts as a
    // date.
    const bool date = (type & util::NumberFormat::DATE) != 0;
    m_dates.insert(key, date);
    return date;
}

bool UnoNumberFormats::shows(sal_Int32 key, const QString &code)
{
    // Asking for the code's own key adds the format to the document when it is missing.
    if (key == this->key(code))
        return true;
    auto known = m_codes.constFind(key);
    if (known == m_codes.constEnd()) {
        OUString formatCode;
        m_formats->getByKey(key)->getPropertyValue(OUString("FormatString")) >>= formatCode;
        known = m_codes.insert(key, toQString(formatCode));
    }
    return *known == code;
}
