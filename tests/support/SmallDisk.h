#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>

#include <sys/mount.h>

// A folder on a small file system of its own (a tmpfs mounted over it), which a test fills up or makes read-only:
// obstacles to writing that hold for root too. The files already in the folder are kept. Mounting needs the
// right to mount; without it mounted() is false and the test skips.
class SmallDisk
{
public:
    enum class Left { Room, NoByte, ReadOnly }; // what the disk is left as once mounted

    explicit SmallDisk(const QString &folder, int kib = 256, Left left = Left::Room)
        : m_folder(QDir(folder).absolutePath())
    {
        QDir().mkpath(m_folder);
        QHash<QString, QByteArray> files;
        const QDir dir(m_folder);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                files.insert(name, f.readAll());
        }
        const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        m_mounted = ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, options.constData()) == 0;
        if (!m_mounted)
            return;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            QFile f(dir.filePath(it.key()));
            if (f.open(QIODevice::WriteOnly))
                f.write(it.value());
        }
        for (const QString &name : folders)
            dir.mkdir(name);
        if (left == Left::NoByte)
            fill();
        else if (left == Left::ReadOnly)
            makeReadOnly();
    }
    ~SmallDisk()
    {
        for (int mounts = m_mounted ? m_views + 1 : 0; mounts > 0; --mounts)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }

    // Takes the last free byte.
    void fill() const
    {
        QFile filler(QDir(m_folder).filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        for (qint64 chunk = 1 << 16; chunk > 0; chunk /= 2) {
            const QByteArray bytes(chunk, '\0');
            while (filler.write(bytes) == chunk) {
            }
        }
    }

    void makeReadOnly() const
    {
        ::mount(nullptr, QFile::encodeName(m_folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
    }

    // Read-only from now on while files stay open for writing, as a disk the system turns read-only under a
    // running program: those files are still written, but no new file can be made beside them (a plain remount is
    // refused while a file is open for writing). A read-only view of the disk is laid over it.
    bool makeReadOnlyUnderOpenFiles()
    {
        const QByteArray folder = QFile::encodeName(m_folder);
        if (!m_mounted || ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) != 0)
            return false;
        ++m_views;
        return ::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }

private:
    QString m_folder;
    bool m_mounted = false;
    int m_views = 0;
};
