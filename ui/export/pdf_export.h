#pragma once

#include <QString>
#include <QStringList>

#include "engine/network.h"
#include "layout/schematic_layout.h"

namespace norvalis {

class StringGrid;
class Tpechka;

// Writes the printout of the results grid to a PDF file, with no dialog, followed by the
// schematic's page when one is given and by pages holding the given paragraphs of the
// calculation record. The old file is replaced only by a
// complete new one. Throws CalculationFileError naming the file.
void exportPdf(const QString& fileName, Tpechka& print, const StringGrid& results, const QString& networkTotal,
               NetworkKind kind, const QStringList& recordParagraphs, const Schematic* schematic = nullptr);

}  // namespace norvalis
