#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads a spreadsheet template description into its directives, includes followed. A description is one
// directive a line:
//   sheet <name>                     start the next sheet (the first names the workbook's first sheet)
//   text <cell> <text>               number <cell> <value> [<format>]      formula <cell> <formula>
//   format <range> <format>          merge <range>      wrap <range>       bold <range>
//   shrink <range>                   (a text wider than its cell, or its merged cell, is drawn smaller to fit)
//   size <range> <points>            align <range> left|center|right       border <range>
//   valign <range> top|center|bottom
//   width <column> <mm>              height <row> <mm>
//   header <text>                    footer <text>      landscape          (the sheet's pages; "&P" a page number)
//   include <file>                   the directives of another file, named relative to this one
// Cells and ranges are in A1 form; a token with spaces is written in double quotes; "#" starts a comment.
// The template generator builds workbooks from the directives; the template checks read them too.
class TemplateDescription
{
public:
    struct Directive
    {
        QString file;
        int line = 0;
        QStringList words; // the directive's name, then its arguments
        QString where() const { return QStringLiteral("%1:%2").arg(file).arg(line); }
    };

    // Throws DescriptionError for a file that cannot be read, an unclosed quote or a bad include.
    static QList<Directive> read(const QString &path);
};
