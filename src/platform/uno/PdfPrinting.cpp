#include "platform/uno/PdfPrinting.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace {
// lp's usual refusals in the user's words; another refusal keeps lp's own text as a detail.
QString refusal(const QString &said)
{
    if (said.contains(QLatin1String("No default destination")))
        return QStringLiteral("没有默认打印机。");
    if (said.contains(QLatin1String("does not exist")))
        return QStringLiteral("打印机不存在。");
    if (said.isEmpty())
        return QStringLiteral("打印服务拒绝了打印任务。");
    return QStringLiteral("打印服务拒绝了打印任务（%1）。").arg(said);
}
} // namespace

QString printPdf(const QString &pdfPath, const QString &jobName)
{
    QProcess lp;
    // lp speaks the language of its environment; in English its refusals can be told apart.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    lp.setProcessEnvironment(environment);
    lp.start(QStringLiteral("lp"), {QStringLiteral("-t"), jobName, QStringLiteral("--"), pdfPath});
    if (!lp.waitForStarted(10000))
        return QStringLiteral("无法启动打印命令 lp（%1）。").arg(lp.errorString());
    if (!lp.waitForFinished(120000)) {
        lp.kill();
        lp.waitForFinished(5000);
        return QStringLiteral("打印服务没有响应。");
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        return refusal(QString::fromLocal8Bit(lp.readAllStandardError()).trimmed());
    return {};
}
