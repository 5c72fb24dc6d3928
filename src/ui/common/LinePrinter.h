#pragma once

#include <QFont>
#include <QStringList>

class QPrinter;

// Prints lines of text one under the other from the top of each page, in one font, with no header, footer,
// margin or page number; empty lines take their place too. A line that would not fit whole at the bottom of a
// page starts the next one.
class LinePrinter
{
public:
    // On the default printer. Throws QzError when there is none or it refuses the job.
    static void printOnDefault(const QStringList &lines, const QFont &font);
    // On a printer set up by the caller (a PDF file, for example). Throws QzError when the job is refused.
    static void print(QPrinter &printer, const QStringList &lines, const QFont &font);
};
