#pragma once

#include <QDir>
#include <QString>
#include <QUrl>
#include <rtl/ustring.hxx>

using rtl::OUString;

// Texts and file addresses between Qt and the office: OUString is built from UTF-8 explicitly, and a local
// path becomes a percent-encoded file URL so that "#", "?" and "%" in a name stay part of it.
inline OUString toOUString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return OUString::fromUtf8(rtl::OString(utf8.constData(), utf8.size()));
}

inline QString toQString(const OUString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getStr()), text.getLength());
}

inline OUString fileUrl(const QString &path)
{
    return toOUString(QUrl::fromLocalFile(QDir::cleanPath(QDir::current().absoluteFilePath(path)))
                          .toString(QUrl::FullyEncoded));
}
