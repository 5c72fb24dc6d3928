#include "platform/uno/PdfPrinting.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {
// lp and lpstat speak the language of their environment; in English their answers can be told apart.
QProcessEnvironment plainEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

// The queue a job given no queue goes to, as lpstat names it: the default queue, or the queue that LPDEST or
// PRINTER asks for, which lpstat names also when it does not exist. Empty when there is none or lpstat cannot say.
QString chosenQueue(const QProcessEnvironment &environment)
{
    QProcess lpstat;
    lpstat.setProcessEnvironment(environment);
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-d")});
    if (!lpstat.waitForStarted(10000))
        return {};
    if (!lpstat.waitForFinished(30000)) {
        lpstat.kill();
        lpstat.waitForFinished(5000);
        return {};
    }
    const QString said = QString::fromLocal8Bit(lpstat.readAllStandardOutput() + lpstat.readAllStandardError());
    static const QRegularExpression named(QStringLiteral(R"re(default destination: (\S+)|destination "([^"]+)")re"));
    const QRegularExpressionMatch match = named.match(said);
    if (!match.hasMatch())
        return {};
    return match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
}

// lp's usual refusals in the user's words; another refusal keeps lp's own text as a detail.
QString refusal(const QString &said, const QString &queue)
{
    const QString printer = queue.isEmpty() ? QStringLiteral("打印机") : QStringLiteral("打印机“%1”").arg(queue);
    if (said.contains(QLatin1String("No default destination")))
        return QStringLiteral("没有默认打印机。");
    if (said.contains(QLatin1String("does not exist")))
        return printer + QStringLiteral("不存在。");
    if (said.isEmpty())
        return printer + QStringLiteral("拒绝了打印任务。");
    return printer + QStringLiteral("拒绝了打印任务（%1）。").arg(said);
}
} // namespace

QString printPdf(const QString &pdfPath, const QString &jobName)
{
    const QProcessEnvironment environment = plainEnvironment();
    // The job goes to the queue named here, so that a refusal names the queue that refused it.
    const QString queue = chosenQueue(environment);
    QStringList arguments{QStringLiteral("-t"), jobName};
    if (!queue.isEmpty())
        arguments << QStringLiteral("-d") << queue;
    arguments << QStringLiteral("--") << pdfPath;
    QProcess lp;
    lp.setProcessEnvironment(environment);
    lp.start(QStringLiteral("lp"), arguments);
    if (!lp.waitForStarted(10000))
        return QStringLiteral("无法启动打印命令 lp（%1）。").arg(lp.errorString());
    if (!lp.waitForFinished(120000)) {
        lp.kill();
        lp.waitForFinished(5000);
        return QStringLiteral("打印服务没有响应。");
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
        return refusal(QString::fromLocal8Bit(lp.readAllStandardError()).trimmed(), queue);
    return {};
}
