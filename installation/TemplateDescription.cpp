/*
 * Flattens a description and its includes into one list of directives in reading order. Lines are
 * trimmed, blank and "#" lines are dropped, and the rest are split into words. An include is used
 * up here, while other directives pass on with their names and arguments unchecked. The whole
 * recursion appends to one list, so an included file's directives land where its include line
 * stood.
 */
#include "TemplateDescription.h"

#include "DescriptionError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

QStringList tokens(const QString &line)
{
    QStringList result;
    QString current;
    bool quoted = false, inToken = false;
    for (const QChar ch : line) {
        if (quoted) {
            if (ch == QLatin1Char('"'))
                quoted = false;
            else
                current += ch;
        } else if (ch == QLatin1Char('"')) {
            // The opening quote alone starts a token, so "" gives an empty word instead of none;
            // ab"c d" gives the one word abc d.
            quoted = inToken = true;
        } else if (ch.isSpace()) {
            if (inToken)
                result << current;
            current.clear();
            inToken = false;
        } else {
            current += ch;
            inToken = true;
        }
    }
    if (quoted)
        throw DescriptionError(QStringLiteral("unclosed quote"));
    if (inToken)
        result << current;
    return result;
}

void readFile(const QString &path, QList<TemplateDescription::Directive> &directives, int depth)
{
    // The top file has depth 0, so a file that includes itself ends here on its tenth opening
    // instead of recursing without end.
    if (depth > 8)
        throw DescriptionError(QStringLiteral("%1: includes nested too deep").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DescriptionError(QStringLiteral("%1: %2").arg(path, file.errorString()));
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString trimmed = in.readLine().trimmed();
        ++lineNumber;
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        TemplateDescription::Directive directive{path, lineNumber, {}};
        try {
            directive.words = tokens(trimmed);
        } catch (const DescriptionError &e) {
            throw DescriptionError(QStringLiteral("%1: %2").arg(directive.where(), e.text()));
        }
        if (directive.words.first() == QLatin1String("include")) {
            if (directive.words.size() != 2)
                throw DescriptionError(QStringLiteral("%1: wrong number of arguments for include").arg(directive.where()));
            // The path is resolved against the including file's folder, not the working directory.
            readFile(QFileInfo(path).absoluteDir().filePath(directive.words[1]), directives, depth + 1);
        } else {
            directives << directive;
        }
    }
}

} // namespace

QList<TemplateDescription::Directive> TemplateDescription::read(const QString &path)
{
    QList<Directive> directives;
    readFile(path, directives, 0);
    return directives;
}
