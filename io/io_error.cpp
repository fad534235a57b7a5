// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/io_error.h"

#include "engine/messages.h"

#include <cerrno>

namespace norvalis {

// Short texts for InOutError::what(): several codes share one text, and codes with no case here,
// such as ELOOP, EFBIG, EIO or ENOMEM, fall to the default that shows the number.
QString ioErrorText(int systemCode)
{
    switch (systemCode) {
    case ENOENT:
        return QString::fromUtf8(message::file::kFormerFileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return QString::fromUtf8(message::file::kFormerInvalidFileName);
    case EMFILE:
    case ENFILE:
        return QString::fromUtf8(message::file::kFormerTooManyOpenFiles);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
        return QString::fromUtf8(message::file::kFormerAccessDenied);
    case ENOSPC:
    case EDQUOT:
        return QString::fromUtf8(message::file::kFormerDiskFull);
    default:
        return QString::fromUtf8(message::file::kFormerInOutError).arg(systemCode);
    }
}

QString systemReasonText(int systemCode, FileAccess access)
{
    // Only the permission and not-found causes depend on the access; every other code gives the
    // same text for reading and writing.
    const bool writing = access == FileAccess::Write;
    switch (systemCode) {
    case ENOSPC:
    case EDQUOT:
        return QString::fromUtf8(message::file::kDiskFull);
    case EFBIG:
        return QString::fromUtf8(message::file::kFileSizeLimit);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return QString::fromUtf8(writing ? message::file::kNoWriteAccess : message::file::kNoReadAccess);
    case ENOENT:
        // When writing, the file itself is created if absent, so ENOENT can only mean a folder on
        // the path is missing; when reading it means the file.
        return QString::fromUtf8(writing ? message::file::kFolderNotFound : message::file::kFileNotFound);
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return QString::fromUtf8(message::file::kBadFileName);
    case EISDIR:
        return QString::fromUtf8(message::file::kFolderNotFile);
    case ELOOP:
        return QString::fromUtf8(message::file::kLinkLoop);
    case EMFILE:
    case ENFILE:
        return QString::fromUtf8(message::file::kTooManyOpenFiles);
    case ENOMEM:
        return QString::fromUtf8(message::file::kOutOfMemory);
    case EIO:
        return QString::fromUtf8(message::file::kDiskInOut);
    default:
        return QString::fromUtf8(message::file::kSystemError).arg(systemCode);
    }
}

// The text is chosen once, here, and converted to a std::string for runtime_error; systemCode()
// keeps the raw code so callers such as saveGridCsv can word the cause again with
// systemReasonText.
InOutError::InOutError(int systemCode)
    : std::runtime_error(ioErrorText(systemCode).toStdString()), systemCode_(systemCode)
{
}

}  // namespace norvalis
