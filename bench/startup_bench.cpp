// Start-up to the first painted main window: the program against a bare main window, each
// started as a process of its own, as the user starts it.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

std::filesystem::path programDir;

void BM_StartUp(benchmark::State& state, const char* program)
{
    const std::string path = (programDir / program).string();
    double childCpuSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        char* args[] = {const_cast<char*>(path.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        childCpuSeconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // The processor time the started program used: on a busy machine the wall time mostly
    // measures the wait for a processor.
    state.counters["child_cpu_ms"] = benchmark::Counter(childCpuSeconds * 1000, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv)
{
    programDir = std::filesystem::canonical("/proc/self/exe").parent_path();
    benchmark::RegisterBenchmark("BM_StartUp/bare_main_window", BM_StartUp, "bench_startup_bare")
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_StartUp/program", BM_StartUp, "bench_startup_program")
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
