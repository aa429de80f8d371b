// Two runs of the same scene from the same seed end in the same state: routines, delayed calls,
// tweens, random numbers and particles all run on the engine's simulated clocks.

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Operations.h"
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using platform::GameObject;

// Draws random numbers from a routine and from a repeated call. Both share one generator, so the
// final poses depend on the values and also on the order in which the engine runs the two, across
// all jugglers.
class Juggler : public platform::Component {
    // These are the names start() passes as strings.
    PLATFORM_OPERATIONS(Juggler, PLATFORM_OP(Juggler, throwBall), PLATFORM_OP(Juggler, spin))
public:
    platform::Routine throwBall() {
        while (true) {
            // A wait can be shorter than the 0.3 s move it follows, so a new move may begin while
            // the last one is still running.
            co_await platform::WaitForSeconds{platform::Random::range(0.1f, 0.4f)};
            platform::Tween::move(transform(), platform::Random::insideUnitSphere() * 3, 0.3f)
                .setEase(platform::Ease::OutBack);
        }
    }
    void spin() { platform::Tween::rotate(transform(), {0, platform::Random::range(0.0f, 360.0f), 0}, 0.5f); }

protected:
    void start() override {
        startRoutine("throwBall");
        invokeRepeating("spin", 0.2f, 0.7f);
    }
};

// Hashes the float's bits, not its value, so a difference in the last bit counts, and so does 0
// against -0. Multiplying by an odd number loses nothing of `h`, and the result depends on the
// order of the values.
void mix(std::uint64_t& h, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 0x100000001B3ULL;
}

std::uint64_t playAndHash() {
    // Static state and the random seed are set back before the engine exists. Otherwise the second
    // run would start from what the first one left.
    platform::StaticReset::resetAll();
    platform::Random::seed(1234);
    platform::Engine engine;
    for (int i = 0; i < 20; ++i) {
        GameObject* o = GameObject::create("juggler");
        o->addComponent<Juggler>();
        // Objects 0, 5, 10 and 15 get particles, so four systems draw random numbers next to the
        // jugglers.
        if (i % 5 == 0) {
            auto* particles = o->addComponent<platform::ParticleSystem>();
            platform::configureConfetti(*particles);
            particles->play();
        }
    }
    // Ten simulated seconds in steps of fixed length; real time plays no part.
    for (int frame = 0; frame < 600; ++frame) {
        engine.frame(1.0 / 60);
    }
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // The visiting order goes into the hash as well, so both runs must list their objects in the
    // same order.
    engine.forEachObject(
        [&](GameObject* o) {
            const platform::Vector3 p = o->transform().position();
            const platform::Quaternion q = o->transform().rotation();
            for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) {
                mix(h, v);
            }
            if (auto* particles = o->getComponent<platform::ParticleSystem>()) {
                for (const platform::Particle& particle : particles->particles()) {
                    mix(h, particle.position.x);
                    mix(h, particle.position.y);
                }
            }
            return true;
        },
        true);
    return h;
}

TEST(Determinism, TwoRunsFromTheSameSeedEndInTheSameState) {
    platform::Log::setEcho(nullptr);
    const std::uint64_t first = playAndHash();
    const std::uint64_t second = playAndHash();
    // The runs are compared with each other and not with a stored hash, so a deliberate change to
    // the simulation does not break the test.
    EXPECT_EQ(first, second);
}

} // namespace
