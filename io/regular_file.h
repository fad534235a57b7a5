// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

#include <QString>

namespace norvalis {

// A name given to open that is not a plain file: a folder, a pipe, a device or a socket.
// what() is the whole Russian message naming the file; reason() its part after the name.
class NotRegularFileError : public std::runtime_error {
public:
    NotRegularFileError(const QString& fileName, const QString& reason);
    QString reason() const { return reason_; }

private:
    QString reason_;
};

// Opens a file for reading only when it is a regular file, checked on the open descriptor: a
// pipe would keep the program waiting for a writer for ever, a device may have no end. Returns
// the descriptor (blocking reads); throws InOutError when the open fails, NotRegularFileError
// for anything but a regular file.
int openRegularFile(const QString& fileName);

}  // namespace norvalis
