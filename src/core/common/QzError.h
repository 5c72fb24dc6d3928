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

// A database file that could not be read or written (a full disk, no write permission, in use by another
// program, damaged); the text names the file and says why.
class DbFileError : public DbError
{
public:
    DbFileError(QString text, QString reason) : DbError(std::move(text)), m_reason(std::move(reason)) {}
    // Why, without the file: "磁盘已满".
    const QString &reason() const noexcept { return m_reason; }

private:
    QString m_reason;
};

// Ends the current command without a further message (the box, if any, was shown before).
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "silent abort"; }
};
