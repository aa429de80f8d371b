/*
 * Runs particle systems through simulated frames of 1/60 s and checks how many particles live, how
 * they move and when a system counts as playing or emitting. Tests fill in a definition, often
 * starting from one with motionless, long-lived particles and no emission, and hand it to a helper
 * that creates the system. They then step the engine by frames or seconds and compare with counts
 * worked out by hand. A particle does not age in the frame it is born, so several expected times
 * are one frame off the time run.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using platform::Color;
using platform::GameObject;
using platform::ParticleSystem;
using platform::ParticleSystemDef;
using platform::Vector3;

namespace {

class ParticleTest : public testing_support::EngineTest {
protected:
    /// A system whose settings are in place before it wakes, as a scene builder makes it.
    ParticleSystem* make(const std::string& name, ParticleSystemDef def) {
        // The scope lasts until the function returns, so the settings are assigned while it is
        // still open.
        platform::Engine::BuildScope scope(engine);
        auto* system = GameObject::create(name)->addComponent<ParticleSystem>();
        system->settings = std::move(def);
        return system;
    }

    /// Still particles that live long, no emission unless a test adds it.
    static ParticleSystemDef still() {
        // The lifetime of 10 s outlasts the 5 s cycle, so unless a test changes it no particle
        // dies during the short runs and counts only go up.
        ParticleSystemDef def;
        def.duration = 5;
        def.looping = false;
        def.startLifetime = 10;
        def.startSpeed = 0;
        def.rateOverTime = 0;
        def.shape.type = platform::ParticleShapeType::Point;
        return def;
    }
};

TEST_F(ParticleTest, BurstsEmitTheirCountAtTheirTimeAndAgainEachLoop) {
    ParticleSystemDef def = still();
    def.duration = 1;
    def.looping = true;
    def.bursts = {{0, 25}, {0.5f, 5}};
    ParticleSystem* system = make("burst", def);

    // A burst at time 0 fires in the very first frame. The next 28 frames reach 29 / 60 = 0.483 s,
    // just short of the second burst.
    frames(1);
    EXPECT_EQ(system->particleCount(), 25);
    frames(28);
    EXPECT_EQ(system->particleCount(), 25);
    frames(1); // 0.5 s
    EXPECT_EQ(system->particleCount(), 30);
    frames(30); // 1 s: the next cycle begins with its burst
    // 25 + 5 from the first cycle and 25 from the start of the second; nothing has died yet.
    EXPECT_EQ(system->particleCount(), 55);
    EXPECT_TRUE(system->isEmitting());
}

TEST_F(ParticleTest, RateOverTimeEmitsItsCountOverOneSecondWithinMaxParticles) {
    struct Case {
        float rate;
        int maxParticles;
        int expected;
    };
    // Rates such as 7 per second add only a fraction of a particle each frame, so the remainder
    // must carry over for the total to come out at 7. The last case would emit 1000 but is held at
    // its limit of 50.
    const Case cases[] = {{10, 1000, 10}, {7, 1000, 7}, {90, 1000, 90}, {1000, 50, 50}};
    std::vector<ParticleSystem*> systems;
    for (const Case& c : cases) {
        ParticleSystemDef def = still();
        def.rateOverTime = c.rate;
        def.maxParticles = c.maxParticles;
        systems.push_back(make("rate " + std::to_string(c.rate), def));
    }
    runFor(1.0);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        EXPECT_EQ(systems[i]->particleCount(), cases[i].expected) << "rate " << cases[i].rate;
    }
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystemDef def = still();
    def.duration = 0.1f;
    def.startLifetime = 0.5f;
    def.bursts = {{0, 10}};
    ParticleSystem* system = make("short", def);

    // 27 frames, of which the birth frame adds no age: 26 / 60 = 0.433 s, below the lifetime of
    // 0.5 s.
    runFor(0.45);
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_NEAR(system->particles()[0].age, 0.45f - 1 / 60.0f, 1e-5f); // born in the first frame
    // Six more frames bring the age to 32 / 60 = 0.533 s, past the lifetime. The 0.1 s cycle ended
    // long before, so nothing keeps the system playing.
    runFor(0.1);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    ParticleSystemDef def;
    def.startSpeed = {1, 4};
    def.startSize = {0.1f, 0.3f};
    def.startLifetime = {1, 2};
    def.startPalette = {Color::red(), Color::green(), Color::blue()};
    def.rateOverTime = 30;
    def.gravityModifier = 0.3f;
    // The first two systems share this seed and must agree exactly, hence the comparisons without
    // tolerance below.
    def.seed = 42;
    ParticleSystem* a = make("a", def);
    ParticleSystem* b = make("b", def);
    def.seed = 43;
    ParticleSystem* c = make("c", def);

    runFor(1.5);
    // Equal counts make it valid to index both lists with one loop, and the lower limit keeps the
    // loop from passing on few or no particles.
    ASSERT_EQ(a->particleCount(), b->particleCount());
    ASSERT_GT(a->particleCount(), 20);
    bool differs = false;
    for (int i = 0; i < a->particleCount(); ++i) {
        const platform::Particle& pa = a->particles()[static_cast<std::size_t>(i)];
        const platform::Particle& pb = b->particles()[static_cast<std::size_t>(i)];
        EXPECT_EQ(pa.position, pb.position);
        EXPECT_EQ(pa.color, pb.color);
        EXPECT_EQ(pa.size, pb.size);
        EXPECT_EQ(pa.lifetime, pb.lifetime);
        // Lifetimes are random as well, so the third system may hold fewer particles than the
        // first.
        if (i < c->particleCount()) {
            differs |= !(pa.position == c->particles()[static_cast<std::size_t>(i)].position);
        }
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutAndStopWithClearRemovesThem) {
    ParticleSystemDef def = still();
    // Looping rules out the end of a cycle as the reason emission ceases: only stop() can end it.
    def.looping = true;
    def.startLifetime = 1;
    def.rateOverTime = 20;
    ParticleSystem* system = make("stream", def);
    ParticleSystem* cleared = make("cleared", def);

    runFor(0.5);
    const int alive = system->particleCount();
    EXPECT_EQ(alive, 10);
    system->stop();
    cleared->stop(platform::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying()); // its particles still show
    EXPECT_EQ(cleared->particleCount(), 0);
    EXPECT_FALSE(cleared->isPlaying());

    // At 0.75 s the oldest particle is still younger than its 1 s lifetime. At 1.55 s even one
    // born at 0.5 s is past it.
    runFor(0.25);
    EXPECT_EQ(system->particleCount(), alive); // none added, none old enough to go
    runFor(0.8);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleTest, IsPlayingLastsWhileEmittingOrParticlesLiveAndPlayDoesNotRestartACycle) {
    ParticleSystemDef def = still();
    def.duration = 0.5f;
    def.startLifetime = 1;
    def.rateOverTime = 10;
    def.playOnAwake = false;
    ParticleSystem* system = make("once", def);

    frames(1);
    EXPECT_FALSE(system->isPlaying());
    system->play();
    runFor(0.25);
    system->play(); // already emitting: nothing changes
    // A restart would have put the time back to 0.
    EXPECT_NEAR(system->time(), 0.25, 1e-6);
    runFor(0.35);
    EXPECT_FALSE(system->isEmitting()); // the cycle of 0.5 s is over
    EXPECT_TRUE(system->isPlaying());
    // 0.5 s at 10 per second. The run is 0.6 s long by now, so the extra 0.1 s after the cycle
    // must add nothing.
    EXPECT_EQ(system->particleCount(), 5);
    // This reaches 1.6 s, and the last particle, born by 0.5 s, is gone by 1.5 s.
    runFor(1.0);
    EXPECT_FALSE(system->isPlaying());

    system->play(); // a finished system plays a fresh cycle
    runFor(0.5);
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleTest, GravityPullsWorldDownInEitherSimulationSpace) {
    // Both systems use the same name and position, so they are fetched by type below and told
    // apart by their simulation space.
    for (auto space : {platform::SimulationSpace::Local, platform::SimulationSpace::World}) {
        ParticleSystemDef def = still();
        def.gravityModifier = 1;
        def.bursts = {{0, 1}};
        def.simulationSpace = space;
        ParticleSystem* system = make("drop", def);
        system->transform().setPosition({0, 10, 0});
        system->transform().setEulerAngles({0, 0, 90}); // the local space is turned on its side
    }
    runFor(61 / 60.0); // born in the first frame, then 60 steps of gravity
    for (ParticleSystem* system : engine.findObjectsOfType<ParticleSystem>()) {
        ASSERT_EQ(system->particleCount(), 1);
        const platform::Particle& p = system->particles()[0];
        const Vector3 fall = system->worldPositionOf(p) - Vector3{0, 10, 0};
        EXPECT_NEAR(fall.x, 0, 1e-4f);
        EXPECT_NEAR(fall.y, -9.81f * (61 / 60.0f) / 2, 1e-3f); // semi-implicit steps: g t (t + dt) / 2
        const bool local = system->settings.simulationSpace == platform::SimulationSpace::Local;
        // In local space the stored velocity is relative to the turned object, where world down
        // lies along the x axis. It has to be turned back before its y can be compared.
        const Vector3 velocity = local ? system->transform().transformDirection(p.velocity) : p.velocity;
        EXPECT_NEAR(velocity.y, -9.81f, 1e-3f);
    }
}

TEST_F(ParticleTest, ColourAndSizeFollowTheirKeysOverLife) {
    ParticleSystemDef def = still();
    def.startLifetime = 2;
    def.startSize = 0.5f;
    def.startColor = Color{1, 0.5f, 0, 1};
    def.bursts = {{0, 1}};
    def.colorOverLifetime = {{0, Color::white()}, {0.5f, Color{1, 1, 1, 0.5f}}, {1, Color::clear()}};
    def.sizeOverLifetime = {{0, 1}, {1, 3}};
    ParticleSystem* system = make("fade", def);

    // The extra frame is the one in which the particle is born, so its age is 1 s of 2 s, or 0.5
    // on the key scale.
    runFor(1.0 + 1 / 60.0); // one second old
    const platform::Particle& p = system->particles()[0];
    // The middle key multiplies the start colour: (1, 1, 1, 0.5) times (1, 0.5, 0, 1). The size
    // factor half way from 1 to 3 is 2, and 0.5 * 2 = 1.
    EXPECT_TRUE(platform::approxEqual(p.color, Color{1, 0.5f, 0, 0.5f}, 1e-4f));
    EXPECT_NEAR(p.size, 1.0f, 1e-4f);
    runFor(0.5); // three quarters: half way between the middle and the last key
    // Half way from (1, 1, 1, 0.5) to clear is (0.5, 0.5, 0.5, 0.25), again multiplied by the
    // start colour. The particle is fetched afresh, as the earlier reference was taken before
    // these frames ran.
    EXPECT_TRUE(platform::approxEqual(system->particles()[0].color, Color{0.5f, 0.25f, 0, 0.25f}, 1e-3f));
}

TEST_F(ParticleTest, HidingClearsTheSystemAndShowingItPlaysAgainOnAwake) {
    ParticleSystemDef def = still();
    def.bursts = {{0, 12}};
    ParticleSystem* system = make("reward", def);
    frames(1);
    EXPECT_EQ(system->particleCount(), 12);

    system->gameObject().setActive(false);
    EXPECT_FALSE(system->isPlaying());
    system->gameObject().setActive(true);
    frames(1);
    // The particles would live 10 s, so 24 here would mean hiding had not cleared them, and 0 that
    // showing had not started a new cycle.
    EXPECT_EQ(system->particleCount(), 12);
}

TEST_F(ParticleTest, PresetsEmitWithAParticleMaterialAndKeepTheSeed) {
    using Configure = void (*)(ParticleSystem&);
    std::vector<ParticleSystem*> systems;
    for (Configure configure : {Configure(platform::configureConfetti), platform::configureRewardSparkles,
                                platform::configureSprayMist, +[](ParticleSystem& s) {
                                    // This preset also takes a colour, which the lambda supplies.
                                    // The leading + turns the lambda into a plain function
                                    // pointer, the type the other presets have.
                                    platform::configurePaintStroke(s, {0.95f, 0.35f, 0.6f, 1});
                                }}) {
        ParticleSystemDef seeded;
        seeded.seed = 7;
        // The system must not start by itself, because the preset is applied after creation;
        // play() follows once its settings and material are in place.
        seeded.playOnAwake = false;
        ParticleSystem* system = make("preset", seeded);
        configure(*system);
        EXPECT_EQ(system->settings.seed, 7u);
        ASSERT_NE(system->material, nullptr);
        EXPECT_EQ(system->material->shader(), platform::ShaderKind::Particle);
        system->play();
        systems.push_back(system);
    }
    runFor(0.5);
    for (ParticleSystem* system : systems) {
        EXPECT_GT(system->particleCount(), 10);
    }

    runFor(1.0);
    float meanFall = 0;
    for (const platform::Particle& p : systems[0]->particles()) {
        // Adding each share of the mean needs no separate division. With no particles the mean
        // stays 0 and the check below fails.
        meanFall += p.velocity.y / static_cast<float>(systems[0]->particleCount());
    }
    EXPECT_LT(meanFall, -0.5f); // the confetti comes down

    // The paint stroke stays where it was laid while its brush moves on.
    ParticleSystem* paint = systems[3];
    // Index 3 is the paint stroke because the systems are stored in the order of the preset list
    // above. A particle tied to its object would end up 1 unit away after the move.
    const platform::Vector3 laid = paint->worldPositionOf(paint->particles().front());
    paint->transform().setPosition({1, 0, 0});
    runFor(0.5);
    EXPECT_NEAR(platform::Vector3::distance(paint->worldPositionOf(paint->particles().front()), laid), 0.0f, 1e-5f);
}

} // namespace
