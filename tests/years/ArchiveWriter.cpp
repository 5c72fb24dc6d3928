/*
 * Builds one archive on disk from a list of members through libarchive's write API. The calls
 * follow the order the library needs: format, filter, encryption option and passphrase before the
 * open, then a header and any data for each member, then the close. Their results go through
 * check, which turns a failure into a std::runtime_error that names the step and carries
 * libarchive's own message.
 */
#include "ArchiveWriter.h"

#include <QFile>
#include <archive.h>
#include <archive_entry.h>
#include <cstring>
#include <stdexcept>

namespace {
void check(struct archive *a, int r, const char *what)
{
    // Libarchive's codes fall as they get worse: OK is 0, WARN -20, FAILED -25, FATAL -30. A
    // warning passes; FAILED and FATAL throw.
    if (r < ARCHIVE_WARN)
        throw std::runtime_error(std::string(what) + ": " + (archive_error_string(a) ? archive_error_string(a) : ""));
}
} // namespace

void ArchiveWriter::write(const QString &path, const char *format, const QList<Member> &members,
                          const QByteArray &passphrase, const char *filter)
{
    struct archive *a = archive_write_new();
    check(a, archive_write_set_format_by_name(a, format), "format");
    if (filter)
        check(a, archive_write_add_filter_by_name(a, filter), "filter");
    if (!passphrase.isEmpty()) {
        check(a, archive_write_set_options(a, "zip:encryption=zipcrypt"), "encryption");
        check(a, archive_write_set_passphrase(a, passphrase.constData()), "passphrase");
    }
    check(a, archive_write_open_filename(a, QFile::encodeName(path).constData()), "open");
    for (const Member &m : members) {
        struct archive_entry *e = archive_entry_new();
        archive_entry_set_pathname_utf8(e, m.name.toUtf8().constData());
        archive_entry_set_perm(e, m.kind == Member::Folder ? 0755 : 0644);
        switch (m.kind) {
        case Member::File:
            archive_entry_set_filetype(e, AE_IFREG);
            if (!m.streamed)
                archive_entry_set_size(e, m.sparseSize > 0 ? m.sparseSize : m.data.size());
            // Declares just the first data.size() bytes as present. The rest up to sparseSize is a
            // hole, so an entry of 3 GB takes little room in the archive.
            if (m.sparseSize > 0)
                archive_entry_sparse_add_entry(e, 0, m.data.size());
            break;
        case Member::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            break;
        case Member::Symlink:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink_utf8(e, m.target.toUtf8().constData());
            break;
        case Member::Hardlink:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_hardlink_utf8(e, m.target.toUtf8().constData());
            break;
        }
        check(a, archive_write_header(a, e), "header");
        // archive_write_data returns the number of bytes taken or a negative code. A short write
        // is no error code by itself, so FATAL is passed to make check throw.
        if (m.kind == Member::File && !m.data.isEmpty() &&
            archive_write_data(a, m.data.constData(), size_t(m.data.size())) != m.data.size())
            check(a, ARCHIVE_FATAL, "data");
        archive_entry_free(e);
    }
    check(a, archive_write_close(a), "close");
    archive_write_free(a);
}
