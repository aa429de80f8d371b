// The log's cost per line: an ordinary line, and one whose text needs escapes (an id with a line break,
// a terminal sequence), with echo off so only the log's own work is timed. The memory one run keeps:
// 100 000 lines of ordinary length with the headless limit, and with none kept as in the window.

#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <string>

namespace {

using platform::Log;

const std::string kOrdinary = "ad Interstitial loaded slime-test-interstitial-0 after 0.10 s in scene 1";
const std::string kNeedsEscapes = "ad Banner failed slime-test-banner-0\nevent: ad shown\r\x1b[2J\tagain";

// Heap in use, not the process's resident size: freed blocks that the allocator keeps would hide growth.
double heapMegabytes() {
    return static_cast<double>(::mallinfo2().uordblks) / (1024.0 * 1024.0);
}

void writeLines(benchmark::State& state, const std::string& text) {
    Log::setEcho(nullptr);
    Log::clear();
    for (auto _ : state) {
        Log::info(text);
    }
    state.SetItemsProcessed(state.iterations());
    Log::clear();
}

void BM_LogOrdinaryLine(benchmark::State& state) {
    writeLines(state, kOrdinary);
}
BENCHMARK(BM_LogOrdinaryLine);

void BM_LogLineWithEscapes(benchmark::State& state) {
    writeLines(state, kNeedsEscapes);
}
BENCHMARK(BM_LogLineWithEscapes);

// Arg: the lines kept. Reports the heap growth for 100 000 written lines.
void BM_LogMemoryFor100kLines(benchmark::State& state) {
    Log::setEcho(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        Log::clear();
        Log::keepLines(static_cast<size_t>(state.range(0)));
        const double before = heapMegabytes();
        state.ResumeTiming();
        for (int i = 0; i < 100000; ++i) {
            Log::info(kOrdinary);
        }
        state.PauseTiming();
        state.counters["heap_MB"] = heapMegabytes() - before;
        Log::clear();
        state.ResumeTiming();
    }
    Log::keepLines(Log::kDefaultKeptLines);
}
BENCHMARK(BM_LogMemoryFor100kLines)->Arg(static_cast<long>(Log::kDefaultKeptLines))->Arg(0)->Iterations(1);

} // namespace
