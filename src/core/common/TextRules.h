#pragma once

#include <QString>

// Small rules about cell texts that every table shares.

// The cell text without its ASCII commas (the thousands separators); full-width commas stay.
void StripCommas(const QString &source, QString &result);
QString StripCommas(const QString &source);

// A text as a message quotes it: in “”, cut to its first 24 characters and "…" when longer, so that a box names a
// value without holding a page of it.
QString QuotedStart(const QString &text);

// True when the text holds "--" or an ASCII apostrophe anywhere.
bool HasIllegalChars(const QString &text);

// One of two values, both already computed.
template <typename T>
T IIf(bool flag, const T &ifTrue, const T &ifFalse)
{
    return flag ? ifTrue : ifFalse;
}
