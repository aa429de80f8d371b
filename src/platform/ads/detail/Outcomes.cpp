/*
 * Decides what the simulated network answers to a load. behaviourFor() looks up how an ad unit id
 * behaves, from an override or else the build settings, and answerLoad() turns that into an
 * outcome, a delay and any error. Nothing is queued or delivered here; the answer only describes
 * what should happen. The last functions supply the response details and payment that go with an
 * ad.
 */
#include "platform/ads/detail/Outcomes.h"

#include "platform/ads/detail/AdService.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace platform::ads {

namespace {

// Only negative values fall back to `def`; zero is kept and means the next frame.
float readDelay(const std::string& key, float def) {
    const float delay = BuildSettings::getFloat(key, def);
    if (delay < 0) {
        Log::error("Build setting " + key + " is negative; the default delay is used");
        return def;
    }
    return delay;
}

} // namespace

AdUnitBehaviour SimulatedAds::behaviourFor(std::string_view adUnitId) {
    // An override replaces the settings as a whole, not key by key: a field the test left alone
    // has the struct's default, even if the build settings name a value for this id.
    for (const auto& [id, behaviour] : detail::service().overrides) {
        if (id == adUnitId) {
            return behaviour;
        }
    }
    AdUnitBehaviour b;
    const std::string prefix = "ads.simulated.unit." + std::string(adUnitId) + ".";
    b.loadDelay = readDelay("ads.simulated.loadDelay", AdUnitBehaviour::kDefaultLoadDelay);
    if (BuildSettings::has(prefix + "loadDelay")) {
        // The shared delay is the fallback here: with 1.0 for every id and -2 for this one, the
        // result is 1.0, not the built-in 0.25.
        b.loadDelay = readDelay(prefix + "loadDelay", b.loadDelay);
    }
    // Settings can yield only Fill or Fail; Empty has to come from setBehaviour().
    b.outcome = BuildSettings::getBool(prefix + "fill", true) ? LoadOutcome::Fill : LoadOutcome::Fail;
    b.error = BuildSettings::getString(prefix + "error", b.error);
    b.failToOpen = BuildSettings::getBool(prefix + "failToOpen", false);
    b.openError = BuildSettings::getString(prefix + "openError", b.openError);
    return b;
}

void SimulatedAds::setBehaviour(std::string adUnitId, AdUnitBehaviour behaviour) {
    auto& overrides = detail::service().overrides;
    // Replacing in place keeps one entry per id. behaviourFor() stops at the first match, so an
    // appended duplicate would never be read.
    for (auto& [id, b] : overrides) {
        if (id == adUnitId) {
            b = std::move(behaviour);
            return;
        }
    }
    overrides.emplace_back(std::move(adUnitId), std::move(behaviour));
}

void SimulatedAds::setInitializationFails(bool fails) {
    detail::service().initFailsOverride = fails;
}

} // namespace platform::ads

namespace platform::ads::detail {

LoadAnswer answerLoad(const std::string& adUnitId) {
    LoadAnswer answer;
    // Returns before behaviourFor(), so neither settings nor an override can make an empty id
    // fill.
    if (adUnitId.empty()) {
        // As a real network answers a malformed request: at once (next frame), with an error.
        answer.outcome = LoadOutcome::Fail;
        answer.fills = false;
        answer.error = {1, kErrorDomain, "Invalid request: the ad unit id is empty."};
        return answer;
    }
    const AdUnitBehaviour b = SimulatedAds::behaviourFor(adUnitId);
    answer.outcome = b.outcome;
    answer.fills = b.outcome == LoadOutcome::Fill;
    // Overrides do not pass through readDelay(), so a negative delay set by a test is raised to
    // zero here.
    answer.delay = std::max(0.0f, b.loadDelay);
    answer.failToOpen = b.failToOpen;
    answer.openError = b.openError;
    if (b.outcome == LoadOutcome::Fail) {
        answer.error = {3, kErrorDomain, b.error};
    } else if (b.outcome == LoadOutcome::Empty) {
        answer.error = {0, kErrorDomain, "No ad returned."};
    }
    return answer;
}

// Built from the core's id, so it differs between ads until a reset; the first core made after one
// gives "sim-1".
ResponseInfo responseFor(const AdCore& core) {
    return {"sim-" + std::to_string(core.id), "platform.ads.SimulatedAdapter", core.adUnitId};
}

AdValue simulatedPayment() {
    return {1000, "USD"};
}

} // namespace platform::ads::detail
