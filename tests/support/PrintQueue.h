#pragma once

// The default CUPS queue "PDF" that the tests print to, and the PDF files it writes.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QPdfDocument>
#include <QProcess>
#include <QTest>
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

// Waits up to a minute for the job of a run started at a moment and returns its pages, 0 when none came. The
// queue's PDF loses the text of the job, and its file is named after the untitled workbook: the job is the one
// such file written since the run started, and its pages tell the sheets printed. The file is removed.
inline int untitledJobPages(const QDateTime &started)
{
    QString printed;
    int pages = 0;
    QElapsedTimer waited;
    waited.start();
    while (pages == 0 && waited.elapsed() < 60000) {
        QTest::qWait(300);
        for (const QString &file : pdfsSince(started)) {
            QPdfDocument pdf;
            if (QFileInfo(file).fileName().startsWith(QLatin1String("Untitled"))
                && pdf.load(file) == QPdfDocument::Error::None) {
                printed = file;
                pages = pdf.pageCount();
            }
        }
    }
    QFile::remove(printed);
    return pages;
}

} // namespace PrintQueue
