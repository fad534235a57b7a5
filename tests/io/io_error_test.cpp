// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>

#include <gtest/gtest.h>

#include "io/io_error.h"

namespace norvalis {
namespace {

TEST(IoErrorText, SystemCodesMapToTheMessages)
{
    struct Case {
        int code;
        const char* text;
    };
    // Several codes share one message. A code with no message of its own gives "I/O error"
    // followed by the code itself, which is 5 for EIO and 27 for EFBIG here.
    const Case cases[] = {
        {ENOENT, "File not found"},
        {ENOTDIR, "Invalid filename"},
        {ENAMETOOLONG, "Invalid filename"},
        {EMFILE, "Too many open files"},
        {ENFILE, "Too many open files"},
        {EACCES, "File access denied"},
        {EPERM, "File access denied"},
        {EISDIR, "File access denied"},
        {EROFS, "File access denied"},
        {ENOSPC, "Disk full"},
        {EDQUOT, "Disk full"},
        {EIO, "I/O error 5"},
        {EFBIG, "I/O error 27"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ioErrorText(c.code).toStdString(), c.text);
        // InOutError gives the same text through what() and keeps the code it was built from.
        EXPECT_STREQ(InOutError(c.code).what(), c.text);
        EXPECT_EQ(InOutError(c.code).systemCode(), c.code);
    }
}

// The reasons a Russian message gives: never the system's English text.
TEST(IoErrorText, SystemCodesMapToRussianReasons)
{
    struct Case {
        int code;
        FileAccess access;
        const char* text;
    };
    // The reason depends on the direction of access as well as on the code. EACCES reads as no
    // write rights or no read rights, and ENOENT on a write means a missing folder but on a read a
    // missing file. A code with no reason of its own, such as ENXIO, gives its number.
    const Case cases[] = {
        {ENOSPC, FileAccess::Write, "недостаточно места на диске"},
        {EDQUOT, FileAccess::Write, "недостаточно места на диске"},
        {EFBIG, FileAccess::Write, "превышен допустимый размер файла"},
        {EACCES, FileAccess::Write, "нет прав на запись"},
        {EROFS, FileAccess::Write, "нет прав на запись"},
        {EACCES, FileAccess::Read, "нет прав на чтение"},
        {ENOENT, FileAccess::Write, "папка не найдена"},
        {ENOENT, FileAccess::Read, "файл не найден"},
        {EISDIR, FileAccess::Write, "это папка, а не файл"},
        {EIO, FileAccess::Read, "ошибка ввода-вывода на диске"},
        {ENXIO, FileAccess::Write, "системная ошибка 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The expected text is decoded from UTF-8 into a QString, so the Cyrillic reasons are
        // compared as characters rather than as bytes.
        EXPECT_EQ(systemReasonText(c.code, c.access), QString::fromUtf8(c.text));
    }
}

}  // namespace
}  // namespace norvalis
