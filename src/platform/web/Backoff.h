#pragma once

// When to try a failed request again. The first retry waits about `first` seconds, each later one
// twice as long, never longer than `cap`; each wait is shortened by a random part of up to `jitter`
// (so many clients that failed together do not come back together), drawn from the game's seeded
// Random, so a scenario replays it exactly. After `maxTries` tries in one run the policy gives up.
//
//     Backoff retry{BackoffDef{}};
//     for (;;) {
//         WebResponse r = co_await web.getText(url);
//         if (r.ok()) break;
//         std::optional<float> wait = retry.nextDelay();
//         if (!wait) { Log::error("..."); co_return; }   // gave up for this run
//         co_await WaitForSecondsRealtime{*wait};        // the engine's clock
//     }
//
// The policy only counts; it never reads a clock itself.

#include <optional>

namespace platform {

struct BackoffDef {
    /// Seconds before the first retry.
    float first = 1;
    /// Longest wait, in seconds.
    float cap = 60;
    /// Part of each wait that is random, 0..1: a wait of d lies in [d x (1 - jitter), d].
    float jitter = 0.5f;
    /// Tries in a run, the first included; 0 never gives up.
    int maxTries = 8;
};

class Backoff {
public:
    explicit Backoff(BackoffDef def = {});

    /// Counts a failed try. The seconds to wait before the next one, or nothing once the tries are spent.
    std::optional<float> nextDelay();
    /// The wait before retry `retry` (0 for the first) without jitter: first x 2^retry, at most cap.
    float nominalDelay(int retry) const;
    /// Starts over after a success: the next failure waits `first` again.
    void reset() { failures_ = 0; }
    /// Failed tries counted since the start or the last reset.
    int failures() const { return failures_; }
    /// True once nextDelay() has said to give up.
    bool exhausted() const { return def_.maxTries > 0 && failures_ >= def_.maxTries; }

private:
    BackoffDef def_;
    int failures_ = 0;
};

} // namespace platform
