/*
 * Checks the retry schedule: waits that double up to a cap, a random part that can only shorten
 * them, and a limit on tries. Each nextDelay() moves the schedule on until it returns nothing, and
 * reset() starts it over.
 */
#include "platform/web/Backoff.h"

#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Backoff;
using platform::BackoffDef;

namespace {

TEST(Backoff, NominalWaitsDoubleFromOneSecondUpToTheCap) {
    const Backoff b{BackoffDef{}};
    // The seventh wait would double to 64 and is cut to 60.
    const std::vector<float> expected = {1, 2, 4, 8, 16, 32, 60, 60};
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
        EXPECT_EQ(b.nominalDelay(i), expected[static_cast<size_t>(i)]) << "retry " << i;
    }
    // Doubling 1000 times overflows a float, yet the cap must still come out.
    EXPECT_EQ(b.nominalDelay(1000), 60);
}

TEST(Backoff, JitterShortensEachWaitByAtMostItsShare) {
    platform::Random::seed(7);
    Backoff b{BackoffDef{.jitter = 0.5f, .maxTries = 0}};
    float lowest = 1;
    for (int i = 0; i < 200; ++i) {
        // Read before nextDelay(), which moves on to the next failure. For a nominal 8 the wait
        // must lie between 4 and 8.
        const float nominal = b.nominalDelay(b.failures());
        const auto wait = b.nextDelay();
        ASSERT_TRUE(wait.has_value());
        EXPECT_LE(*wait, nominal);
        EXPECT_GE(*wait, nominal * 0.5f);
        lowest = std::min(lowest, *wait / nominal);
    }
    EXPECT_LT(lowest, 0.6f); // the random part is used, not always zero
}

TEST(Backoff, WithoutJitterTheScheduleIsExact) {
    Backoff b{BackoffDef{.jitter = 0, .maxTries = 5}};
    std::vector<float> waits;
    while (auto w = b.nextDelay()) {
        waits.push_back(*w);
    }
    // Five tries: four waits between them, then the policy gives up, and stays given up.
    EXPECT_EQ(waits, (std::vector<float>{1, 2, 4, 8}));
    EXPECT_TRUE(b.exhausted());
    EXPECT_FALSE(b.nextDelay().has_value());
    b.reset();
    EXPECT_EQ(b.nextDelay(), 1.0f);
}

TEST(Backoff, TheSameSeedGivesTheSameWaits) {
    auto run = [] {
        // Reseeding inside the run makes the second start from the same generator state, not where
        // the first stopped.
        platform::Random::seed(42);
        Backoff b;
        std::vector<float> waits;
        while (auto w = b.nextDelay()) {
            waits.push_back(*w);
        }
        return waits;
    };
    const std::vector<float> first = run();
    EXPECT_EQ(first.size(), 7u); // 8 tries by default
    EXPECT_EQ(run(), first);
}

} // namespace
