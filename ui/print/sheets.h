// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include <QRectF>

#include "io/document_properties.h"

class QPainter;
class QPrinter;

namespace norvalis {

// The numbered sheets of one printed document. Each part of the document asks for its sheets
// one by one; every sheet gets a title block along its top with the properties and
// "Лист N из M". A counting pass (no painter) runs the parts first to learn M.
class Sheets {
public:
    // Counts the sheets the parts ask for, painting nothing.
    Sheets(QPrinter& printer, const DocumentProperties& properties);
    // Paints onto a painter begun on the printer; sheetCount is what the counting pass found.
    Sheets(QPainter& painter, QPrinter& printer, const DocumentProperties& properties, int sheetCount);

    // Starts the next sheet (a new page after the first) and paints its title block; returns
    // the area below the block, in the printer's pixels. False-y painter() while counting.
    QRectF startSheet();
    // Paints the current sheet's title block again, over whatever was painted since it started.
    void repaintTitleBlock();
    // The properties of the sheets started from now on: a set of several systems changes them
    // with each system, while "Лист N из M" counts on over the whole set.
    void setProperties(const DocumentProperties& properties) { properties_ = properties; }
    QPainter* painter() const { return painter_; }
    QPrinter& printer() const { return printer_; }
    int sheetsStarted() const { return started_; }

    // The height of the title block in pixels of a 96-dpi window: a page laid out as a window
    // keeps this much free at its top.
    static constexpr int kTitleBlockPixels = 40;

private:
    void paintTitleBlock();

    QPainter* painter_ = nullptr;
    QPrinter& printer_;
    DocumentProperties properties_;
    int sheetCount_ = 0;
    int started_ = 0;
    QRectF block_;
};

// One part of a printed document: it asks for the sheets it fills.
using SheetPart = std::function<void(Sheets&)>;

// Runs the parts once to count the sheets and once to paint them onto the printer, every sheet
// numbered over the whole. Throws std::runtime_error when printing fails.
void printSheetParts(QPrinter& printer, const DocumentProperties& properties, const std::vector<SheetPart>& parts);

}  // namespace norvalis
