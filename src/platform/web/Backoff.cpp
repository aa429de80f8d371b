#include "platform/web/Backoff.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>

namespace platform {

Backoff::Backoff(BackoffDef def) : def_(def) {
    def_.first = std::max(0.0f, def_.first);
    def_.cap = std::max(def_.first, def_.cap);
    def_.jitter = std::clamp(def_.jitter, 0.0f, 1.0f);
    def_.maxTries = std::max(0, def_.maxTries);
}

float Backoff::nominalDelay(int retry) const {
    // Doubling past 2^30 only ever lands on the cap; stop there so the power stays finite.
    const float d = def_.first * std::ldexp(1.0f, std::clamp(retry, 0, 30));
    return std::min(d, def_.cap);
}

std::optional<float> Backoff::nextDelay() {
    if (exhausted()) {
        return std::nullopt;
    }
    const int retry = failures_;
    failures_ += 1;
    if (exhausted()) {
        return std::nullopt;
    }
    const float d = nominalDelay(retry);
    return d - d * def_.jitter * Random::value();
}

} // namespace platform
