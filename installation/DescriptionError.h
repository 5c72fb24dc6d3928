#pragma once

#include <QString>
#include <exception>

// A template description that cannot be read or applied: the file and line where that is known, and why.
class DescriptionError : public std::exception
{
public:
    explicit DescriptionError(QString text) : m_text(std::move(text)) {}
    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return "description error"; }

private:
    QString m_text;
};
