#pragma once

#include <QString>
#include <exception>

// Base of the program's own errors. The text is what the user is shown.
class QzError : public std::exception
{
public:
    explicit QzError(QString text) : m_text(std::move(text)), m_utf8(m_text.toUtf8()) {}
    const QString &text() const noexcept { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// A statement, open, transaction or commit that the database refused; carries the driver's text.
class DbError : public QzError
{
public:
    using QzError::QzError;
};

// Ends the current command without a further message (the box, if any, was shown before).
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "silent abort"; }
};
