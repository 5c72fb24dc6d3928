#pragma once

#include <QString>

// Why a file could not be written into a folder, in the words a user is shown.
namespace WriteFailure {
// The reason for a failed system call on a file in the target's folder ("没有写入权限", "磁盘已满", ...).
QString reason(int errorNumber);
// What is wrong with the folder the target goes into ("文件夹“/a/b”不存在"), or an empty text when it is a
// folder that exists. A target that is a folder itself is named as well.
QString folderProblem(const QString &target);
}
