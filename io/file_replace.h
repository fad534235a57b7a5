// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include "io/io_error.h"

namespace norvalis {

class NoTemporaryFileError : public InOutError {
public:
    using InOutError::InOutError;
};

// Puts a file's content into an open descriptor: 0, or the system's code of the first failure.
using ContentWriter = std::function<int(int fd)>;

// Writes every byte, going on after short writes; 0 or the system's code of the failure.
int writeAllBytes(int fd, const char* bytes, qsizetype size);

// Gives the file new content so that afterwards it holds either its old bytes or the whole new
// content, never a part: the content goes to a temporary file beside the target, is flushed to
// the disk and only then takes the target's name. A symbolic link is followed and kept, an
// existing file keeps its permissions, and a device or a pipe is written in place. Throws
// InOutError with the system's code; NoTemporaryFileError when nothing can be created beside the
// target, which is then left untouched.
void replaceFileContent(const QString& fileName, const ContentWriter& write);
void replaceFileContent(const QString& fileName, const QByteArray& content);

}  // namespace norvalis
