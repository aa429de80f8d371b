#pragma once

// The tween tests' fixture: a fresh engine stepped in quarter seconds, so clocks and linear values are
// exact, and a component that runs test code inside a frame's update and lateUpdate.

#include "platform/math/MathTestSupport.h"
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

#include <functional>

namespace tweentest {

/// Calls its functions from update (before tweens) and lateUpdate (after them).
class Hook : public platform::Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
    void lateUpdate() override {
        if (onLateUpdate) {
            onLateUpdate();
        }
    }
};

class TweenTest : public testing_support::EngineTest {
protected:
    static constexpr double kStep = 0.25;

    /// Runs n frames of a quarter second.
    void step(int n = 1) { frames(n, kStep); }
    platform::Transform& make(const char* name, platform::Vector3 position = {}) {
        platform::Transform& t = platform::GameObject::create(name)->transform();
        t.setPosition(position);
        return t;
    }
    int live() { return engine.tweens().activeCount(); }
};

} // namespace tweentest
