#pragma once

#include <QString>
#include <exception>

// Base of the program's own errors. The text is what the user is shown; the details, when there are any, what a
// closer look shows (behind a box's details button, never in its text).
class QzError : public std::exception
{
public:
    explicit QzError(QString text, QString details = {})
        : m_text(std::move(text)), m_details(std::move(details)), m_utf8(m_text.toUtf8())
    {
    }
    const QString &text() const noexcept { return m_text; }
    const QString &details() const noexcept { return m_details; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QString m_details;
    QByteArray m_utf8;
};

// A statement, open, transaction or commit that the database refused. The text says so in Chinese; the driver's
// text and the statement are in the details.
class DbError : public QzError
{
public:
    using QzError::QzError;

    // The failure told in the words of the step it ended ("保存表3数据失败！"), as every message about a failed
    // statement is: the step's words, and the file and why when the database file was the trouble.
    QString inWordsOf(const QString &step) const;
    // Throws the failure again so told, of the same kind (a DbFileError stays one), with the same details.
    [[noreturn]] void rethrowInWordsOf(const QString &step) const;
};

// A database file that could not be read or written (a full disk, no write permission, in use by another
// program, damaged); the text names the file and says why.
class DbFileError : public DbError
{
public:
    DbFileError(QString text, QString reason, QString details = {})
        : DbError(std::move(text), std::move(details)), m_reason(std::move(reason))
    {
    }
    // Why, without the file: "磁盘已满".
    const QString &reason() const noexcept { return m_reason; }

private:
    QString m_reason;
};

inline QString DbError::inWordsOf(const QString &step) const
{
    return dynamic_cast<const DbFileError *>(this) ? step + u'\n' + text() : step;
}

inline void DbError::rethrowInWordsOf(const QString &step) const
{
    if (const auto *file = dynamic_cast<const DbFileError *>(this))
        throw DbFileError(inWordsOf(step), file->reason(), details());
    throw DbError(step, details());
}

// Ends the current command without a further message (the box, if any, was shown before).
class SilentAbort : public std::exception
{
public:
    const char *what() const noexcept override { return "silent abort"; }
};
