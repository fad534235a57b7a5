// SPDX-License-Identifier: GPL-3.0-or-later
// "Открыть" through the main window: the time to read a results file into the grid.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench_dialogs.h"
#include "results_rows.h"
#include "ui/main/application_windows.h"
#include "ui/platform/string_grid.h"

namespace {

using namespace norvalis;

void BM_OpenThroughWindow(benchmark::State& state)
{
    // Range(1000, 10000) with multiplier 10 runs 1,000 and 10,000 lines.
    const int lines = static_cast<int>(state.range(0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.txt"));
    {
        QFile file(path);
        const QByteArray content = resultsFileContent(bench::sampleRows(lines));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            state.SkipWithError("cannot write the sample file");
            return;
        }
    }
    bench::SilentDialogs dialogs;
    // The open dialog answers with this file without showing anything.
    dialogs.openAnswer = path;
    ApplicationWindows windows(dialogs);
    // These object names must match the ones the main window gives its grid and action.
    auto* grid = windows.mainWindow.findChild<StringGrid*>(QStringLiteral("resultsGrid"));
    auto* open = windows.mainWindow.findChild<QAction*>(QStringLiteral("openResultsAction"));
    windows.mainWindow.show();
    // The first show and paint happen before timing starts.
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, the grid is shrunk to 5 rows so that each open fills it again from the same
        // start.
        grid->setRowCount(5);
        QApplication::processEvents();
        state.ResumeTiming();
        open->trigger();
        // The grid as the user sees it: laid out and painted.
        QApplication::processEvents();
    }
    // Errors are checked once, after the loop, from what the silent dialogs kept.
    if (!dialogs.lastError.isEmpty())
        state.SkipWithError(dialogs.lastError.toStdString().c_str());
    else if (grid->rowCount() < lines)
        state.SkipWithError("the grid holds fewer rows than the file has lines");
    state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_OpenThroughWindow)->RangeMultiplier(10)->Range(1000, 10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // A QApplication has to exist before any benchmark creates windows.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
