/*
 * Builds one installation per process on the first start() and hands later calls the same folder,
 * so files that one input leaves there are still present for the next. Failed setup steps end in
 * finding() too.
 */
#include "FuzzSupport.h"

#include "core/common/Currency.h"
#include "core/data/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
struct Installation
{
    Installation()
    {
        // QCoreApplication keeps a reference to argc, so it and argv must outlive the constructor.
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QCoreApplication>(argc, argv);
        if (!folder.isValid())
            FuzzSupport::finding("start", QStringLiteral("no temporary folder"));
        // The databases of the built program folder; the installation's other files are of no use here.
        const QDir built(QStringLiteral(QZ_BUILT_DATA_DIR));
        const QDir root(folder.path());
        root.mkpath(QStringLiteral("program/data"));
        for (const QString &name : {QStringLiteral("NQZModel.mdb"), QStringLiteral("QZSystem.mdb")})
            if (!QFile::copy(built.filePath(name), root.filePath(QStringLiteral("program/data/") + name)))
                FuzzSupport::finding("start", QStringLiteral("cannot copy ") + built.filePath(name));
        ProgramFolder::setRoot(root.filePath(QStringLiteral("program")));
        path = folder.path();
    }
    // Runs before the members are destroyed, so ProgramFolder lets go of the folder before
    // QTemporaryDir deletes it.
    ~Installation() { ProgramFolder::setRoot(QString()); }

    std::unique_ptr<QCoreApplication> app;
    QTemporaryDir folder;
    QString path;
};
} // namespace

const QString &FuzzSupport::start()
{
    static Installation installation;
    return installation.path;
}

QByteArray FuzzSupport::bytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

bool FuzzSupport::sameCell(const QString &shown, const QString &loaded)
{
    if (shown.trimmed() == loaded.trimmed())
        return true;
    const std::optional<Currency> amount = Currency::parse(shown);
    // Without the test of amount, two different texts that both fail to parse would compare equal
    // as empty optionals.
    return amount && amount == Currency::parse(loaded);
}

void FuzzSupport::finding(const char *step, const QString &said)
{
    std::fprintf(stderr, "\n== finding at %s\n%s\n", step, said.toUtf8().constData());
    std::fflush(stderr);
    // abort() runs no destructors, so the temporary folder stays on disk after a finding.
    std::abort();
}
