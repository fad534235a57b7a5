// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include <QString>

namespace norvalis {

// An input/output error: a create, open, read, write or close of a file failed.
// what() is the text the error box shows, chosen from the system's error code.
class InOutError : public std::runtime_error {
public:
    explicit InOutError(int systemCode);
    int systemCode() const { return systemCode_; }

private:
    int systemCode_;
};

// "File not found", "Invalid filename", "Too many open files", "File access denied", "Disk full"
// or "I/O error %d" for an errno value.
QString ioErrorText(int systemCode);

// The same cause in words for a Russian message, e.g. "недостаточно места на диске" for ENOSPC;
// never the system's own English text, which a user of this program cannot be expected to read.
enum class FileAccess { Read, Write };
QString systemReasonText(int systemCode, FileAccess access = FileAccess::Write);

}  // namespace norvalis
