// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace norvalis {

// The grid's texts for spreadsheets: UTF-8 with a byte-order mark, ';' between fields, CR LF after
// every row; a field holding ';', a quote or a line break is quoted, its quotes doubled. The
// texts are written as they are, so numbers keep the locale's decimal separator.
QByteArray gridCsvContent(const std::vector<QStringList>& rows);

// Writes the content atomically; throws CalculationFileError naming the file.
void saveGridCsv(const QString& fileName, const std::vector<QStringList>& rows);

}  // namespace norvalis
