// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

namespace norvalis::testing {

// The text of each page of a PDF file, as pdftotext lays it out.
QStringList pdfPages(const QString& pdfFile);

// A word of a page with its box in points from the page's top-left corner.
struct PdfWord {
    QString text;
    double xMin = 0;
    double yMin = 0;
};
std::vector<PdfWord> pdfWords(const QString& pdfFile);

}  // namespace norvalis::testing
