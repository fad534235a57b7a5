#include "io/io_error.h"

#include <cerrno>

namespace norvalis {

QString ioErrorText(int systemCode)
{
    switch (systemCode) {
    case ENOENT:
        return QStringLiteral("File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return QStringLiteral("Invalid filename");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Too many open files");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
        return QStringLiteral("File access denied");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("Disk full");
    default:
        return QStringLiteral("I/O error %1").arg(systemCode);
    }
}

InOutError::InOutError(int systemCode)
    : std::runtime_error(ioErrorText(systemCode).toStdString()), systemCode_(systemCode)
{
}

}  // namespace norvalis
