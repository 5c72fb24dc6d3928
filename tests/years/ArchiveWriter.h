#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes small archives for tests with libarchive's writer. No tool here writes RAR, so archives that stand in for
// a RAR file are written in another format under a ".rar" name: the reader goes by content.
namespace ArchiveWriter {
struct Member
{
    enum Kind { File, Folder, Symlink, Hardlink };
    QString name;
    QByteArray data;     // File
    Kind kind = File;
    QString target = {}; // Symlink and Hardlink
    qint64 sparseSize = 0; // File, pax only: data stands at the start of a sparse file of this size
    bool streamed = false; // File, zip only: written without its size, which follows the data
};

// format: "zip", "7zip" or "pax". A passphrase encrypts the zip entries (traditional zip encryption); filter
// compresses the whole archive ("gzip").
void write(const QString &path, const char *format, const QList<Member> &members, const QByteArray &passphrase = {},
           const char *filter = nullptr);
}
