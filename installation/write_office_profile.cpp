// Writes the private profile that the build's office starts on (the program's offices start on the same):
//   write-office-profile <profile folder> <office program folder>
// An office that cannot be read leaves the folder empty, and the office starts as on any empty profile.
#include "platform/office/OfficeProfile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: write-office-profile <profile folder> <office program folder>\n");
        return 2;
    }
    if (!OfficeProfile::write(arguments[1], arguments[2]))
        std::fprintf(stderr, "write-office-profile: the office in %s gave no version; it starts on an empty profile\n",
                     qPrintable(arguments[2]));
    return 0;
}
