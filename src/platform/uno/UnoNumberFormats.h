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
    // Whether a key shows numbers as the code does: the code's own key, or another of the same code (a template
    // made in another language keeps its own keys).
    bool shows(sal_Int32 key, const QString &code);

private:
    css::uno::Reference<css::util::XNumberFormats> m_formats;
    QHash<QString, sal_Int32> m_keys;
    QHash<sal_Int32, bool> m_dates;
    QHash<sal_Int32, QString> m_codes;
};
