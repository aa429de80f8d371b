// What a preference write costs the game thread: a committed write on its own; while another program
// holds the store's write lock, the first write (which waits for it, briefly), the writes after it, and
// the retry of each frame.

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A store of a played game's size in a folder of its own, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        platform::Log::setEcho(nullptr);
        dir_ = fs::temp_directory_path() / ("slime-prefs-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        store.open(dir_ / "prefs.sqlite");
        for (int i = 0; i < 40; ++i) {
            store.setString("Catalogue." + std::to_string(i), std::string(200, 'c'));
        }
    }
    ~BenchStore() {
        store.close();
        platform::Log::clear();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;

    fs::path file() const { return dir_ / "prefs.sqlite"; }

    platform::PreferenceStore store;

private:
    fs::path dir_;
};

// Another program's connection in the middle of a write.
class OtherWriter {
public:
    explicit OtherWriter(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    }
    ~OtherWriter() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

private:
    sqlite3* db_ = nullptr;
};

void BM_PrefsSet(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        bench.store.setInt("scene1", ++value);
    }
}
BENCHMARK(BM_PrefsSet)->Unit(benchmark::kMillisecond);

void BM_PrefsFirstSetWhileLocked(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const OtherWriter other(bench.file());
            state.ResumeTiming();
            bench.store.setInt("scene1", ++value);
            state.PauseTiming();
            if (!bench.store.isWaitingForLock()) {
                state.SkipWithError("the write was not kept out by the lock");
            }
        }
        bench.store.beginFrame(); // lands it, so the next iteration starts a new locked spell
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrefsFirstSetWhileLocked)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PrefsLaterSetWhileLocked(benchmark::State& state) {
    BenchStore bench;
    const OtherWriter other(bench.file());
    bench.store.setInt("scene1", 1);
    int value = 1;
    for (auto _ : state) {
        bench.store.setInt("scene1", ++value);
    }
    if (!bench.store.isWaitingForLock()) {
        state.SkipWithError("the write was not kept out by the lock");
    }
}
BENCHMARK(BM_PrefsLaterSetWhileLocked)->Unit(benchmark::kMicrosecond);

void BM_PrefsFrameRetryWhileLocked(benchmark::State& state) {
    BenchStore bench;
    const OtherWriter other(bench.file());
    bench.store.setInt("scene1", 1);
    for (auto _ : state) {
        bench.store.beginFrame();
    }
    if (!bench.store.isWaitingForLock()) {
        state.SkipWithError("the write was not kept out by the lock");
    }
}
BENCHMARK(BM_PrefsFrameRetryWhileLocked)->Unit(benchmark::kMicrosecond);

} // namespace
