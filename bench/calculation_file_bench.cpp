// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation file of networks of 10, 200 and 2,000 sections (a trunk and branches, built
// through the calculation object): saving it through the whole-file replacement and opening it
// with every check, and how its size and the memory the calculation holds grow with the network.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <variant>

#include <malloc.h>

#include <QTemporaryDir>

#include "closed_trunk.h"
#include "engine/network_calculation.h"
#include "io/calculation_file_error.h"
#include "io/calculation_file_reader.h"
#include "io/calculation_file_v3.h"

namespace {

// Bytes the program holds from operator new, as the allocator gives them (with its rounding).
// The calculation's tables are standard containers, so they are all counted; Qt's containers
// allocate with malloc and are not, which leaves out only a few short texts.
std::atomic<long long> liveBytes{0};

void* allocate(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void release(void* p) noexcept
{
    if (p == nullptr)
        return;
    liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* p) noexcept
{
    release(p);
}
void operator delete[](void* p) noexcept
{
    release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    release(p);
}

namespace {

using namespace norvalis;

// The file of a network of `sections`, written once into its own temporary folder.
class SampleFile {
public:
    explicit SampleFile(int sections)
        : calculation_(bench::closedNetwork(sections)), path_(dir_.filePath(QStringLiteral("network.json")))
    {
        saveCalculationState(path_, calculation_);
    }
    const StoredCalculation& calculation() const { return calculation_; }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    StoredCalculation calculation_;
    QString path_;
};

void skip(benchmark::State& state, const CalculationFileError& e)
{
    state.SkipWithError(e.what());
}

// Version 3 through the whole-file replacement: the content, a temporary file flushed to the disk
// and its renaming over the old file.
void BM_SaveCalculationFile(benchmark::State& state)
{
    const SampleFile sample(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        try {
            saveCalculationState(sample.path(), sample.calculation());
        } catch (const CalculationFileError& e) {
            skip(state, e);
            break;
        }
    }
}
BENCHMARK(BM_SaveCalculationFile)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// Read, parsed and fully checked: the state reachable and every figure computed again from the
// inputs under the file's rules.
void BM_OpenCalculationFile(benchmark::State& state)
{
    const SampleFile sample(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        try {
            OpenedCalculation opened = readCalculationOfAnyVersion(sample.path());
            const auto* stored = std::get_if<StoredCalculation>(&opened.content);
            if (stored == nullptr || stored->network != sample.calculation().network) {
                state.SkipWithError("the file does not give back the calculation saved");
                break;
            }
        } catch (const CalculationFileError& e) {
            skip(state, e);
            break;
        }
    }
}
BENCHMARK(BM_OpenCalculationFile)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// The network built through the calculation object, step by step as the user walks it; the
// counters say what it takes, in all and per section, so that linear growth shows at a glance:
// the file's size, the heap the stored calculation's tables take, and the heap
// the calculation object holds with its undo and its log.
void BM_FileSizeAndMemory(benchmark::State& state)
{
    const int sections = static_cast<int>(state.range(0));
    long long held = 0;
    long long tables = 0;
    qint64 fileBytes = 0;
    for (auto _ : state) {
        const long long before = liveBytes.load();
        auto calc = std::make_unique<NetworkCalculation>();
        bench::buildClosedNetwork(*calc, sections);
        held = liveBytes.load() - before;
        state.PauseTiming();
        auto stored = std::make_unique<StoredCalculation>(bench::storedOf(*calc));
        fileBytes = calculationStateContent(*stored).size();
        // A copy shares the tables' storage: what the tables take shows once the calculation
        // object, its undo and its log are gone and only the stored calculation holds them.
        calc.reset();
        tables = liveBytes.load() - before;
        stored.reset();
        state.ResumeTiming();
    }
    const double n = sections;
    state.counters["file_bytes"] = static_cast<double>(fileBytes);
    state.counters["file_bytes_per_section"] = static_cast<double>(fileBytes) / n;
    state.counters["held_bytes"] = static_cast<double>(held);
    state.counters["held_bytes_per_section"] = static_cast<double>(held) / n;
    state.counters["table_bytes"] = static_cast<double>(tables);
    state.counters["table_bytes_per_section"] = static_cast<double>(tables) / n;
}
BENCHMARK(BM_FileSizeAndMemory)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
