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

// How the name of the file that the queue writes for a job starts: the job's name with every byte outside ASCII
// as its octal number, every other sign than a letter or digit as "_", leading "_" dropped. The queue adds a
// remark of its own and cuts the whole to 64 characters.
inline QString fileStemOf(const QString &jobName)
{
    QString escaped;
    for (const char c : jobName.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        escaped += byte >= 0x80 ? QStringLiteral("\\%1").arg(int(byte), 3, 8, QLatin1Char('0')) : QString(QLatin1Char(c));
    }
    QString stem;
    for (const QChar ch : escaped)
        stem += ch.unicode() < 0x80 && ch.isLetterOrNumber() ? ch : QLatin1Char('_');
    while (stem.startsWith(QLatin1Char('_')))
        stem.remove(0, 1);
    return stem.left(64);
}

// Waits up to a minute for the file of the job of that name, written since a moment, and returns its pages, 0
// when none came. The file is removed.
inline int jobPages(const QDateTime &since, const QString &jobName)
{
    const QString stem = fileStemOf(jobName);
    QString printed;
    int pages = 0;
    QElapsedTimer waited;
    waited.start();
    while (pages == 0 && waited.elapsed() < 60000) {
        QTest::qWait(300);
        for (const QString &file : pdfsSince(since)) {
            QPdfDocument pdf;
            if (QFileInfo(file).completeBaseName().startsWith(stem) && pdf.load(file) == QPdfDocument::Error::None) {
                printed = file;
                pages = pdf.pageCount();
            }
        }
    }
    QFile::remove(printed);
    return pages;
}

} // namespace PrintQueue
