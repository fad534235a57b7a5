// SPDX-License-Identifier: GPL-3.0-or-later
// One step, one undo and one redo through the main window, from the key to the finished repaint:
// they must cost about what they cost on a small network, and not grow with the history.
#include <benchmark/benchmark.h>

#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "bench_dialogs.h"
#include "closed_trunk.h"
#include "engine/network_calculation.h"
#include "io/calculation_file_v3.h"
#include "ui/main/application_windows.h"

namespace {

using namespace norvalis;


class WindowWithTrunk {
public:
    // branches: a trunk of half the sections with branches of a few sections each, instead of a
    // trunk alone.
    explicit WindowWithTrunk(int sections, bool branches = false) : windows_(dialogs_)
    {
        windows_.mainWindow.showStoredCalculation(branches ? bench::closedNetwork(sections)
                                                           : bench::closedTrunk(sections));
        windows_.mainWindow.show();
        QApplication::processEvents();
    }
    template <typename T>
    T* find(const char* name) { return windows_.mainWindow.findChild<T*>(QLatin1String(name)); }

    // An additional resistance typed for section 2 and "ИСПРАВИТЬ" clicked: one step.
    void correct(const char* pascals)
    {
        auto* number = find<QLineEdit>("sectionNumberEdit");
        number->setText(QStringLiteral("2"));
        QTest::keyClick(number, Qt::Key_Return);
        find<QAbstractButton>("correctResistanceButton")->click();
        find<QLineEdit>("additionalResistanceEdit")->setText(QLatin1String(pascals));
        find<QAbstractButton>("correctSectionButton")->click();
        QApplication::processEvents();
    }
    void key(Qt::Key key)
    {
        QTest::keyClick(&windows_.mainWindow, key, Qt::ControlModifier);
        QApplication::processEvents();
    }
    bool failed() const { return !dialogs_.lastError.isEmpty(); }

private:
    bench::SilentDialogs dialogs_;
    ApplicationWindows windows_;
};

// Ctrl+Z then Ctrl+Y after a correction; range: sections, earlier corrections in the history.
void BM_WindowUndoRedo(benchmark::State& state)
{
    WindowWithTrunk window(static_cast<int>(state.range(0)));
    for (int i = 0; i < state.range(1); ++i)
        window.correct(i % 2 ? "1" : "2");
    window.correct("5");
    for (auto _ : state) {
        window.key(Qt::Key_Z);
        window.key(Qt::Key_Y);
    }
    if (window.failed())
        state.SkipWithError("the window showed an error");
}
BENCHMARK(BM_WindowUndoRedo)
    ->Args({10, 0})
    ->Args({10, 1000})
    ->Args({2000, 0})
    ->Args({2000, 1000})
    ->Unit(benchmark::kMillisecond);

// One correction through the window, undone outside the timing; range: sections, and 1 for a
// network of branches, 0 for a trunk alone.
void BM_WindowCorrection(benchmark::State& state)
{
    WindowWithTrunk window(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        window.correct("5");
        state.PauseTiming();
        window.key(Qt::Key_Z);
        window.key(Qt::Key_Z);  // the section chosen too
        state.ResumeTiming();
    }
    if (window.failed())
        state.SkipWithError("the window showed an error");
}
BENCHMARK(BM_WindowCorrection)
    ->Args({10, 0})
    ->Args({2000, 0})
    ->Args({10, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
