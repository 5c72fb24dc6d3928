/*
 * Checks that copying a file either replaces the target completely or throws QzError and leaves
 * what was there. Good copies run on real files in a temporary folder that is removed with its
 * QTemporaryDir, and a device that breaks off midway stands in for a bad disk.
 */
#include "support/TestFiles.h"
#include "core/common/FileCopy.h"
#include "core/common/QzError.h"

#include <QtTest>

namespace {
// A source that hands out some bytes and then fails, as a failing disk would.
class FailingSource : public QIODevice
{
public:
    explicit FailingSource(qint64 goodBytes) : m_left(goodBytes) { open(QIODevice::ReadOnly); }
    // A sequential device has no size to check beforehand, so the failure shows only when a read
    // returns -1.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        if (m_left <= 0) {
            setErrorString(QStringLiteral("read error"));
            return -1;
        }
        // Hands out no more than is left: with 100000 good bytes, requests of 65536 give 65536,
        // then 34464, then the error.
        const qint64 n = std::min(max, m_left);
        std::memset(data, 'x', size_t(n));
        m_left -= n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_left;
};


} // namespace

class TestFiles : public QObject
{
    Q_OBJECT
private slots:
    void copyReplacesTarget()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("a.mdb"), dst = dir.filePath("b.mdb");
        writeFile(src, QByteArray(200000, 'a'));
        writeFile(dst, "old");
        CopyFileByStream(src, dst);
        QCOMPARE(readFile(dst), QByteArray(200000, 'a'));
    }

    void failedCopyKeepsOldTarget()
    {
        QTemporaryDir dir;
        const QString dst = dir.filePath("QZ2014.mdb");
        writeFile(dst, "the old year");
        FailingSource source(100000);
        QVERIFY_THROWS_EXCEPTION(QzError, FileCopy::copyDeviceToFile(source, dst));
        QCOMPARE(readFile(dst), QByteArray("the old year"));
        // Hidden files are listed too, so a leftover with a leading dot would also be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"QZ2014.mdb"}); // no temporary left behind
    }

    void copyErrors()
    {
        QTemporaryDir dir;
        const QString src = dir.filePath("a.mdb");
        writeFile(src, "data");
        // A missing source must fail without creating an empty target.
        QVERIFY_THROWS_EXCEPTION(QzError, CopyFileByStream(dir.filePath("missing.mdb"), dir.filePath("c.mdb")));
        QVERIFY(!QFile::exists(dir.filePath("c.mdb")));
        // A folder where the target should be cannot be replaced.
        QDir(dir.path()).mkdir("target.mdb");
        QVERIFY_THROWS_EXCEPTION(QzError, CopyFileByStream(src, dir.filePath("target.mdb")));
        // Copying a file onto itself would destroy it.
        QVERIFY_THROWS_EXCEPTION(QzError, CopyFileByStream(src, dir.filePath("./a.mdb")));
        QCOMPARE(readFile(src), QByteArray("data"));
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
