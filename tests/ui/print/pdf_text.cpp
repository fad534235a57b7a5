// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/print/pdf_text.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace norvalis::testing {

namespace {

// Runs pdftotext and waits up to 30 s. A timeout, a crash or a non-zero exit records a gtest
// failure with the tool's stderr and returns an empty string. Otherwise the stdout is decoded as
// UTF-8.
QString runPdftotext(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed (poppler-utils installed?): " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QStringList pdfPages(const QString& pdfFile)
{
    // The output file "-" sends the text to stdout. A failed run yields one empty piece, which the
    // next step removes, so the caller gets an empty list.
    QStringList pages = runPdftotext({QStringLiteral("-layout"), pdfFile, QStringLiteral("-")}).split(QChar('\f'));
    // Every page ends with a form feed, so the last piece is what follows the last page.
    if (!pages.isEmpty())
        pages.removeLast();
    return pages;
}

std::vector<PdfWord> pdfWords(const QString& pdfFile)
{
    const QString html = runPdftotext({QStringLiteral("-bbox"), pdfFile, QStringLiteral("-")});
    // Captures xMin, yMin and the word text; xMax and yMax must be present but are dropped.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        // pdftotext escapes the text as HTML, so it is turned back into plain text through
        // QTextDocumentFragment (for example, &amp; becomes &).
        words.push_back({QTextDocumentFragment::fromHtml(m.captured(3)).toPlainText(), m.captured(1).toDouble(),
                         m.captured(2).toDouble()});
    }
    return words;
}

}  // namespace norvalis::testing
