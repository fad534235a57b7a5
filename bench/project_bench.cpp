// SPDX-License-Identifier: GPL-3.0-or-later
// A project of 20 systems of 200 sections each through the window: opening and saving its file,
// and switching the system shown (to the window painted again).
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>
#include <QTemporaryDir>

#include "bench_dialogs.h"
#include "closed_trunk.h"
#include "engine/network_calculation.h"
#include "io/project_file.h"
#include "ui/main/application_windows.h"
#include "ui/platform/handler_guard.h"

namespace {

using namespace norvalis;

constexpr int kSystems = 20;
constexpr int kSections = 200;

// A closed trunk named as system number `number`.
StoredCalculation closedTrunk(int sections, int number)
{
    StoredCalculation stored = bench::closedTrunk(sections);
    stored.properties.system = QStringLiteral("П%1").arg(number);
    return stored;
}

// The project's file, written once for every benchmark.
QString projectFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("project.json"));
    std::vector<QByteArray> contents;
    for (int i = 1; i <= kSystems; ++i)
        contents.push_back(calculationStateContent(closedTrunk(kSections, i)));
    saveProject(path, contents);
    return path;
}

struct OpenedProject {
    QTemporaryDir dir;
    QString file = projectFile(dir);
    bench::SilentDialogs dialogs;
    ApplicationWindows windows{dialogs};

    OpenedProject()
    {
        windows.mainWindow.show();
        open();
        QApplication::processEvents();
    }
    void open()
    {
        runGuarded(dialogs, [this] { windows.session.openCalculationFile(file); });
    }
    bool failed(benchmark::State& state) const
    {
        if (!dialogs.lastError.isEmpty())
            state.SkipWithError(dialogs.lastError.toStdString().c_str());
        else if (windows.session.project().count() != kSystems)
            state.SkipWithError("the project holds another number of systems");
        return !dialogs.lastError.isEmpty() || windows.session.project().count() != kSystems;
    }
};

void BM_OpenProject(benchmark::State& state)
{
    OpenedProject project;
    for (auto _ : state) {
        project.open();
        QApplication::processEvents();
    }
    project.failed(state);
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

void BM_SaveProject(benchmark::State& state)
{
    OpenedProject project;
    // Every system shown once, so that each is saved from what the window keeps of it.
    for (int i = kSystems - 1; i >= 0; --i)
        project.windows.session.project().switchTo(i);
    for (auto _ : state)
        runGuarded(project.dialogs, [&project] { project.windows.session.saveCalculation(); });
    project.failed(state);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

// To the next system and painted; the first round shows systems straight from the file, the
// later ones as the window put them aside.
void BM_SwitchSystem(benchmark::State& state)
{
    OpenedProject project;
    Project& systems = project.windows.session.project();
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % kSystems;
        systems.switchTo(next);
        project.windows.mainWindow.repaint();
        QApplication::processEvents();
    }
    project.failed(state);
}
BENCHMARK(BM_SwitchSystem)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
