#pragma once

#include <QString>

// Why a file or a database could not be read or written, in the words the user is shown: 没有写入权限, 磁盘已满,
// 文件夹不存在, 文件被占用, … Every message about the user's files takes its reason from here, so that a full disk
// reads the same whether the office, SQLite or a plain file met it.
namespace FileFailure {
enum class Access { Read, Write };

// The reason for a failed system call's error number; with the path a call on it failed for, a creation refused as
// "no such file" in a folder that is there reads as 没有写入权限 (the disk's being read-only, when it is), a read of
// a link that leads nowhere as 链接指向的文件不存在, and a file standing among the path's folders is named.
QString reason(int error, Access access = Access::Write, const QString &path = {});
// The reason for a failed SQLite call: the system's error where SQLite met one (read as reason() reads it for the
// database's path, when given), else the result code's meaning. Empty when the failure is not the file's (a
// statement the database refused).
QString sqliteReason(int resultCode, int systemError, Access access = Access::Write, const QString &path = {});
// When no error number is at hand: what can be seen of the path now (its folder missing or a file, the path a
// folder, a read-only disk, no room left, no write permission). Empty when nothing can be seen.
QString probe(const QString &path, Access access = Access::Write);
// The reason for a file call on path that has just failed: the error number it left (errno, cleared before the
// call), else what can be seen of the path, else 读写磁盘出错.
QString afterFailedCall(const QString &path, Access access = Access::Write);

// Why a folder a program keeps its working files in cannot take them: 文件夹不存在, less than a megabyte left (磁盘已满),
// or what else probe() sees of a new file there. Empty when nothing can be seen.
QString workFolder(const QString &folder);
// Why the temporary folder (TMPDIR) cannot take the files of a run: "临时文件夹“/tmp”磁盘已满" when its disk has
// (almost) no room left, or what else can be seen of it (missing, read-only, no write permission). Empty when
// nothing can be seen.
QString temporaryFolder();

// A path as the user knows it, in quotes: “/home/张/QZ2015.mdb”.
QString quoted(const QString &path);
// "无法写入文件“…”：磁盘已满" and its kin: the lead, the quoted path and the reason (when there is one).
QString message(const QString &lead, const QString &path, const QString &reason);
} // namespace FileFailure
