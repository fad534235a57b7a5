// SPDX-License-Identifier: GPL-3.0-or-later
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

QString systemReasonText(int systemCode, FileAccess access)
{
    const bool writing = access == FileAccess::Write;
    switch (systemCode) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("недостаточно места на диске");
    case EFBIG:
        return QStringLiteral("превышен допустимый размер файла");
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return writing ? QStringLiteral("нет прав на запись") : QStringLiteral("нет прав на чтение");
    case ENOENT:
        return writing ? QStringLiteral("папка не найдена") : QStringLiteral("файл не найден");
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return QStringLiteral("недопустимое имя файла");
    case EISDIR:
        return QStringLiteral("это папка, а не файл");
    case ELOOP:
        return QStringLiteral("слишком длинная цепочка символических ссылок");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ENOMEM:
        return QStringLiteral("недостаточно памяти");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода на диске");
    default:
        return QStringLiteral("системная ошибка %1").arg(systemCode);
    }
}

InOutError::InOutError(int systemCode)
    : std::runtime_error(ioErrorText(systemCode).toStdString()), systemCode_(systemCode)
{
}

}  // namespace norvalis
