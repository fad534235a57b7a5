// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace norvalis {

// Where the reference pictures are looked for after the working directory: the program's own
// folder (a build or an unpacked copy) and the installed data folder, both found from the
// given program folder so an installed tree works wherever it was put, then the data folder
// the build was configured to install to.
QStringList standardPictureFolders(const QString& programFolder);

// The path to open for a picture: the bare name when the working directory holds it, as it
// always did; else the file in the first folder that holds it under exactly that name. When
// none does, the bare name again, so a missing picture is reported by its name alone.
QString locatePicture(const QString& fileName, const QStringList& folders);

}  // namespace norvalis
