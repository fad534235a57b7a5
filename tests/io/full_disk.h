// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace norvalis::testing {

// A small file system of its own, mounted for one test, that can be filled to the last byte:
// a write there fails with "no space left on device" as on a full disk. Mounting needs the
// right to; where it is not given, mounted() is false and the test is skipped.
class FullDisk {
public:
    FullDisk()
    {
        if (!folder_.isValid())
            return;
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0, "size=256k") == 0;
    }
    ~FullDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(folder_.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Takes every free byte, after the files the test wants there already are.
    void fill() const
    {
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const QByteArray block(4096, 'f');
        while (fd >= 0 && ::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

}  // namespace norvalis::testing
