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

}  // namespace norvalis
