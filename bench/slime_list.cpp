// What the slime simulator's saved list costs: reading a full list (the newest 200 slimes) from its
// stored text, writing it, and the whole of a created slime on a real store (the insert, the JSON and
// the committed write) that the creation screen's "complete" waits for.

#include "activities/simulator/Global.h"
#include "activities/simulator/SlimeInfo.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/Prefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

slime::SlimeInfoList fullList() {
    slime::SlimeInfoList list;
    for (size_t i = 0; i < slime::Global::kMaxSlimes; ++i) {
        slime::SlimeInfo s;
        s.m_fVelocityDamping = 0.05f + static_cast<float>(i % 7) * 0.01f;
        s.m_nEffect = static_cast<int>(i % 5);
        s.m_strColor = "#ED2993FF";
        list.m_slimeList.push_back(s);
    }
    return list;
}

void BM_ReadFullList(benchmark::State& state) {
    const std::string text = slime::toJson(fullList());
    for (auto _ : state) {
        benchmark::DoNotOptimize(slime::readSlimeList(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadFullList)->Unit(benchmark::kMicrosecond);

void BM_WriteFullList(benchmark::State& state) {
    const slime::SlimeInfoList list = fullList();
    for (auto _ : state) {
        benchmark::DoNotOptimize(slime::toJson(list));
    }
}
BENCHMARK(BM_WriteFullList)->Unit(benchmark::kMicrosecond);

void BM_AddSlimeToAFullListOnDisk(benchmark::State& state) {
    platform::Log::setEcho(nullptr);
    const auto dir = std::filesystem::temp_directory_path() / ("slime-list-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        platform::PreferenceStore store;
        store.open(dir / "prefs.sqlite");
        platform::Prefs::use(&store);
        slime::Global::m_slimeData = fullList();
        for (auto _ : state) {
            slime::Global::addSlime(slime::SlimeInfo{});
            platform::Log::clear();
        }
        platform::Prefs::use(nullptr);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_AddSlimeToAFullListOnDisk)->Unit(benchmark::kMillisecond);

} // namespace
