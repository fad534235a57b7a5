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
        EXPECT_STREQ(InOutError(c.code).what(), c.text);
        EXPECT_EQ(InOutError(c.code).systemCode(), c.code);
    }
}

}  // namespace
}  // namespace norvalis
