// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/scratch_file.h"

#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace norvalis::fuzzing {

// All calls share one folder, made on the first call and removed with its contents when the
// process ends, so each name is a fixed path that a target reuses on every run.
QString scratchPath(const char* name)
{
    // Uses /dev/shm when that folder exists, else the system's temp folder; QTemporaryDir replaces
    // the XXXXXX with random characters.
    static QTemporaryDir dir([] {
        const QString memory = QStringLiteral("/dev/shm");
        return (QDir(memory).exists() ? memory : QDir::tempPath()) + QStringLiteral("/norvalis-fuzz-XXXXXX");
    }());
    return dir.filePath(QString::fromLatin1(name));
}

// A failed open or a short write stops the run, so no target reads a partly written input.
void writeScratch(const QString& path, const uint8_t* data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        propertyBroken("cannot write the scratch file");
}

void propertyBroken(const char* what)
{
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

void propertyBroken(const char* what, const std::string& said)
{
    std::fprintf(stderr, "property broken: %s (%s)\n", what, said.c_str());
    std::abort();
}

}  // namespace norvalis::fuzzing
