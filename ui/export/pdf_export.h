// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "engine/network.h"
#include "layout/schematic_layout.h"
#include "ui/platform/results_table.h"
#include "ui/print/sheets.h"

namespace norvalis {

class PrintWindow;

// Writes the printout of the results table (with the print window's report) to a PDF file, with no
// dialog, followed by the schematic's sheet when one is given and by sheets holding the given
// paragraphs of the calculation record; every sheet carries the title block. The old file is
// replaced only by a
// complete new one. Throws CalculationFileError naming the file.
void exportPdf(const QString& fileName, PrintWindow& print, const TableTexts& results, const QString& networkTotal,
               NetworkKind kind, const QStringList& recordParagraphs, const Schematic* schematic = nullptr);

// The parts' sheets written to a PDF file with no dialog, numbered over the whole; the old file
// is replaced only by a complete new one. Throws CalculationFileError naming the file.
void exportPdfSheets(const QString& fileName, const DocumentProperties& properties, const std::vector<SheetPart>& parts);

}  // namespace norvalis
