#pragma once

// A fresh engine per test, silent log, and a few helpers to run frames.

#include "platform/core/BuildSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        platform::Log::setEcho(nullptr);
        platform::Log::clear();
        platform::StaticReset::resetAll();
        // Tests reach no network beyond loopback: scene 0 fetches no catalogue unless a test names one.
        platform::BuildSettings::set("crossPromotion.catalogueUrl", "");
    }

    // Objects go before the test's own members, which their hooks may still write to.
    void TearDown() override { engine.clearAll(); }

    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            engine.frame(dt);
        }
    }

    /// Runs frames until `seconds` of real time have passed (at 1/60 s a frame).
    void runFor(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

    platform::Engine engine;
};

/// Records its hooks into a shared journal as "name.hook".
class Recorder : public platform::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

    void note(const std::string& hook) {
        if (journal != nullptr) {
            journal->push_back(label + "." + hook);
        }
    }

protected:
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
};

} // namespace testing_support
