// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a results file, written back and read again give the same cells: columns 1
// to 12 padded with spaces to 15 characters, column 13 as read. Reading never fails on a
// regular file, and the file written holds exactly the bytes of resultsFileContent.
#include <cstdint>

#include <QFile>

#include "fuzz/scratch_file.h"
#include "io/results_file.h"

using namespace norvalis;
using fuzzing::propertyBroken;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString input = fuzzing::scratchPath("input.txt");
    static const QString output = fuzzing::scratchPath("output.txt");
    fuzzing::writeScratch(input, data, size);

    const std::vector<ResultsRow> rows = readResultsFile(input);
    saveResultsFile(output, rows);
    const std::vector<ResultsRow> back = readResultsFile(output);

    if (back.size() != rows.size())
        propertyBroken("the number of lines changed");
    for (size_t r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < kResultsFieldCount; ++c) {
            if (rows[r][c].size() > kResultsFieldWidth)
                propertyBroken("a field longer than 15 characters was read");
            const QString expected =
                c < kResultsFieldCount - 1 ? rows[r][c].leftJustified(kResultsFieldWidth, QLatin1Char(' ')) : rows[r][c];
            if (back[r][c] != expected)
                propertyBroken("a cell changed on the way through the file");
        }
    }
    QFile written(output);
    if (!written.open(QIODevice::ReadOnly) || written.readAll() != resultsFileContent(rows))
        propertyBroken("the file saved differs from the content of its rows");
    return 0;
}
