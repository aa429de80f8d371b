// What the web layer costs the frame and the catalogue chain: one poll of the web client with nothing
// to do and with four transfers waiting on a server that never answers (the price a frame pays while
// catalogue pictures hang), and the readers on catalogues of a realistic size (100 games) and on the
// largest catalogue copy (2 MiB).

#include "ads/catalogue/CrossPromotionData.h"
#include "ads/catalogue/NrbfString.h"
#include "ads/catalogue/PlistCatalogue.h"
#include "platform/core/Log.h"
#include "platform/web/WebClient.h"

#include "platform/web/SilentServer.h" // tests/

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string plistOf(int games) {
    std::string s = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n";
    s += "<key>NumberOfGames</key><integer>" + std::to_string(games) + "</integer>\n";
    for (int i = 0; i < games; ++i) {
        const std::string n = std::to_string(i);
        s += "<key>Game" + n + "</key><string>com.studio.game" + n + "</string>\n";
        s += "<key>Category" + n + "</key><string>kids</string>\n";
        s += "<key>PortIntImage" + n + "</key><string>https://cdn.example.com/p" + n + ".png</string>\n";
        s += "<key>landIntImage" + n + "</key><string>https://cdn.example.com/l" + n + ".png</string>\n";
        s += "<key>BgColor" + n + "</key><string>#FFAACC</string>\n";
    }
    return s + "</dict>\n</plist>\n";
}

std::string jsonOf(int games) {
    std::string list;
    for (int i = 0; i < games; ++i) {
        const std::string n = std::to_string(i);
        list += (i > 0 ? "," : "") + std::string("{\"storeID\":\"com.studio.game") + n +
                "\",\"portraitImagePath\":\"https://cdn.example.com/p" + n +
                ".png\",\"landscapeImagePath\":\"https://cdn.example.com/l" + n + ".png\"}";
    }
    return "{\"interstitialGamesList\":{\"interstitialDataList\":[" + list +
           "]},\"bannerGamesList\":{\"bannerRefreshTime\":15,\"bannerDataList\":[" + list + "]}}";
}

void BM_PlistCatalogue100Games(benchmark::State& state) {
    const std::string text = plistOf(100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(slime::catalogue::readPlistCatalogue(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlistCatalogue100Games);

void BM_JsonCatalogue100Games(benchmark::State& state) {
    const std::string text = jsonOf(100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(slime::catalogue::readCrossPromotionJson(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonCatalogue100Games);

void BM_CatalogueCopyOf2MiB(benchmark::State& state) {
    const std::vector<std::uint8_t> copy = slime::catalogue::writeNrbfString(std::string(2u << 20, 'c'));
    for (auto _ : state) {
        benchmark::DoNotOptimize(slime::catalogue::readNrbfString(copy));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * copy.size()));
}
BENCHMARK(BM_CatalogueCopyOf2MiB);

void BM_WebPoll(benchmark::State& state) {
    platform::Log::setEcho(nullptr);
    const web_tests::SilentServer silent; // the transfers connect, then wait for ever
    const std::string url = silent.url("/p.png");

    platform::WebClient web;
    std::vector<platform::WebRequest> hanging;
    for (int i = 0; i < state.range(0); ++i) {
        hanging.push_back(web.getPicture(url, {.connectTimeout = 600, .totalTimeout = 600}));
    }
    for (int i = 0; i < 50; ++i) {
        web.poll(); // connected before timing
    }
    for (auto _ : state) {
        web.poll();
    }
    state.counters["in flight"] = web.inFlightCount();
    hanging.clear();
    web.poll();
}
BENCHMARK(BM_WebPoll)->Arg(0)->Arg(4);

} // namespace
