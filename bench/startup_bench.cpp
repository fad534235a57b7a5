// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first painted main window: the program against a bare main window, each
// started as a process of its own, as the user starts it.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

extern char** environ;

namespace {

std::filesystem::path programDir;

struct Run {
    double seconds = 0;     // from starting the process to its end at the first paint
    double cpuSeconds = 0;  // the processor time the process used
};

// Starts a program and waits for it; nullopt when it cannot start or fails.
std::optional<Run> startAndWait(const char* program)
{
    const std::string path = (programDir / program).string();
    const auto start = std::chrono::steady_clock::now();
    char* args[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, args, environ) != 0)
        return std::nullopt;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return run;
}

// The bare window and the program started by turns, so that both meet the machine in the same
// state: on a shared machine the speed drifts more between two blocks of runs than the two
// programs differ. The iteration's time is the program's; the counters give both.
void BM_StartUp(benchmark::State& state)
{
    Run bare;
    Run program;
    for (auto _ : state) {
        const std::optional<Run> b = startAndWait("bench_startup_bare");
        const std::optional<Run> p = startAndWait("bench_startup_program");
        if (!b || !p) {
            state.SkipWithError("a program failed to start or ended with an error");
            return;
        }
        bare.seconds += b->seconds;
        bare.cpuSeconds += b->cpuSeconds;
        program.seconds += p->seconds;
        program.cpuSeconds += p->cpuSeconds;
        state.SetIterationTime(p->seconds);
    }
    using benchmark::Counter;
    state.counters["bare_cpu_ms"] = Counter(bare.cpuSeconds * 1000, Counter::kAvgIterations);
    state.counters["bare_ms"] = Counter(bare.seconds * 1000, Counter::kAvgIterations);
    state.counters["program_cpu_ms"] = Counter(program.cpuSeconds * 1000, Counter::kAvgIterations);
    state.counters["program_ms"] = Counter(program.seconds * 1000, Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv)
{
    programDir = std::filesystem::canonical("/proc/self/exe").parent_path();
    benchmark::RegisterBenchmark("BM_StartUp", BM_StartUp)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
