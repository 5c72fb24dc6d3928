#include "platform/uno/PdfPrinting.h"

#include <QProcess>

QString printPdf(const QString &pdfPath, const QString &jobName)
{
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-t"), jobName, QStringLiteral("--"), pdfPath});
    if (!lp.waitForStarted(10000))
        return QStringLiteral("无法启动打印命令 lp（%1）。").arg(lp.errorString());
    if (!lp.waitForFinished(120000)) {
        lp.kill();
        lp.waitForFinished(5000);
        return QStringLiteral("打印服务没有响应。");
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        return reason.isEmpty() ? QStringLiteral("打印服务拒绝了打印任务。") : reason;
    }
    return {};
}
