#pragma once

#include <com/sun/star/util/XNumberFormats.hpp>

#include <QHash>
#include <QString>

// The number format keys of one document, looked up (and added when missing) by their format code. Codes
// are written in the en-US form: "," groups thousands and "." marks the decimals.
class UnoNumberFormats
{
public:
    UnoNumberFormats() = default;
    explicit UnoNumberFormats(const css::uno::Reference<css::uno::XInterface> &document);

    sal_Int32 key(const QString &code);
    // Whether the format of a key shows a date (a date with a time included).
    bool isDate(sal_Int32 key);

private:
    css::uno::Reference<css::util::XNumberFormats> m_formats;
    QHash<QString, sal_Int32> m_keys;
    QHash<sal_Int32, bool> m_dates;
};
