// SPDX-License-Identifier: GPL-3.0-or-later
// The results file's writer and reader through their public interface, in bytes per second.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "io/results_file.h"
#include "results_rows.h"

namespace {

using namespace norvalis;

void BM_WriteResultsFile(benchmark::State& state)
{
    const std::vector<ResultsRow> rows = bench::sampleRows(static_cast<int>(state.range(0)));
    // The size is taken once, outside the loop, and with the iteration count it gives bytes per
    // second.
    const qsizetype bytes = resultsFileContent(rows).size();
    for (auto _ : state)
        benchmark::DoNotOptimize(resultsFileContent(rows));
    state.SetBytesProcessed(state.iterations() * bytes);
}
// Runs 1,000, 10,000, 100,000 and 1,000,000 rows.
BENCHMARK(BM_WriteResultsFile)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

void BM_ReadResultsFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.txt"));
    const QByteArray content = resultsFileContent(bench::sampleRows(static_cast<int>(state.range(0))));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            state.SkipWithError("cannot write the sample file");
            return;
        }
    }
    for (auto _ : state) {
        // A new reader each pass puts opening the file into the time. Reading stops when atEnd
        // reports the end.
        ResultsFileReader reader(path);
        while (!reader.atEnd())
            benchmark::DoNotOptimize(reader.readRow());
        reader.close();
    }
    state.SetBytesProcessed(state.iterations() * content.size());
}
BENCHMARK(BM_ReadResultsFile)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace
