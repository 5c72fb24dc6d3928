#pragma once

// The default CUPS queue "PDF" that the tests print to, and the PDF files it writes.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

namespace PrintQueue {

inline bool pdfQueueIsDefault()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-d")});
    return lpstat.waitForFinished(10000) && QString::fromLocal8Bit(lpstat.readAllStandardOutput()).contains(QLatin1String(": PDF"));
}

// The PDF files the queue wrote since a moment: in the folders of its "Out" setting and its usual places.
inline QStringList pdfsSince(const QDateTime &since)
{
    QStringList folders{QDir::homePath() + QStringLiteral("/PDF"), QStringLiteral("/var/spool/cups-pdf/ANONYMOUS")};
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    if (conf.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QString &line : QString::fromUtf8(conf.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("Out ")))
                folders << line.mid(4).trimmed().replace(QLatin1String("${HOME}"), QDir::homePath());
    folders.removeDuplicates();
    QStringList files;
    for (const QString &folder : folders)
        for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            if (file.lastModified() >= since)
                files << file.filePath();
    return files;
}

} // namespace PrintQueue
