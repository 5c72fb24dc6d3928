// A program that drives an office and waits: it prints the office's process group and profile folder, then runs
// its event loop with the program's handling of SIGTERM and SIGHUP until a signal ends it.
#include "core/platform/Spreadsheet.h"
#include "platform/process/TerminationSignals.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/UnoSpreadsheet.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TerminationSignals terminationSignals;
    UnoSpreadsheet::installStarter();
    std::unique_ptr<Spreadsheet> sheet = Spreadsheet::start();
    OfficeProcess &office = dynamic_cast<UnoSpreadsheet &>(*sheet).office();
    std::printf("%d %s\n", int(office.processGroup()), office.profileFolder().toUtf8().constData());
    std::fflush(stdout);
    return app.exec();
}
