// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reference/picture_files.h"

#include <QDir>
#include <QFileInfo>

namespace norvalis {

namespace {

// A folder whose copy cannot be read is passed over: a readable copy further on is worth more
// than an error about this one.
bool holdsPicture(const QDir& folder, const QString& fileName)
{
    const QFileInfo file(folder.filePath(fileName));
    return file.isFile() && file.isReadable();
}

}  // namespace

QStringList standardPictureFolders(const QString& programFolder)
{
    const QDir program(programFolder);
    QStringList folders{program.absolutePath(),
                        QDir::cleanPath(program.absoluteFilePath(QStringLiteral(NORVALIS_DATA_FROM_PROGRAM)))};
    const QString configured = QDir::cleanPath(QStringLiteral(NORVALIS_INSTALLED_DATA_DIR));
    if (!folders.contains(configured))
        folders << configured;
    return folders;
}

QString locatePicture(const QString& fileName, const QStringList& folders)
{
    if (holdsPicture(QDir::current(), fileName))
        return fileName;
    for (const QString& folder : folders)
        if (holdsPicture(QDir(folder), fileName))
            return QDir(folder).filePath(fileName);
    return fileName;
}

}  // namespace norvalis
