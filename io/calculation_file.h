// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "engine/network.h"
#include "io/calculation_file_error.h"
#include "io/document_properties.h"
#include "io/window_snapshot.h"

namespace norvalis {

// A calculation to be resumed: the network kind, the whole network and the window's part, with
// the properties its printed sheets carry.
struct Calculation {
    NetworkKind kind = NetworkKind::Supply;
    Network network;
    WindowSnapshot window;
    DocumentProperties properties;

    friend bool operator==(const Calculation&, const Calculation&) = default;
};

// The format's mark and version; a file of a later version is refused, not guessed at.
inline constexpr char kCalculationFormat[] = "norvalis-calculation";
inline constexpr int kCalculationVersion = 1;
// The most a file of the largest grid can take: every grid text on a line of its own, indented by
// 20 spaces, quoted, followed by a comma and a line end, its characters at worst control
// characters written as six bytes each ("\u001f"); each row adds its brackets, and 16 MiB is
// ample for the network and the controls. A larger file is not read into memory at all, and a
// calculation that would need more is not saved.
inline constexpr qint64 kMaxGridTextBytes = 20 + 2 + kMaxGridTextLength * 6 + 2;
inline constexpr qint64 kMaxCalculationFileBytes =
    16 * 1024 * 1024 + (qint64{kMaxGridRows} + 1) * (kGridColumnCount * kMaxGridTextBytes + 40);

// Refuses a path walked, sized or corrected whose set-up lies outside the tables; state by name.
void checkPathInCalculation(const Network& net, const QString& state);

// The file's content: indented JSON in UTF-8.
QByteArray calculationFileContent(const Calculation& calculation);

// Reads a file's content, checking everything before anything is returned. Throws
// CalculationContentError saying what is wrong.
Calculation parseCalculation(const QByteArray& content);

// Writes the file atomically: the old file stays whole unless the new one is complete.
// Throws CalculationFileError naming the file.
void saveCalculationFile(const QString& fileName, const Calculation& calculation);

// Throws CalculationFileError naming the file and what is wrong with it.
Calculation readCalculationFile(const QString& fileName);

// A calculation file's bytes, up to the limit; and the errors naming a file that could not be
// read or written, for files of any version.
QByteArray readCalculationFileBytes(const QString& fileName);
CalculationFileError calculationReadError(const QString& fileName, const QString& reason);
CalculationFileError calculationWriteError(const QString& fileName, const QString& reason);

}  // namespace norvalis
