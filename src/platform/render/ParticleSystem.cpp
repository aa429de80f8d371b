/*
 * Simulates sprites on the CPU: each step first ages and moves the live particles, then emits new
 * ones from the cycle's rate and bursts. All emission goes through one capped path that draws a
 * particle's start values from the system's own random stream, so the order of draws is part of
 * the result. Start values stay in the particle, and its current colour and size are worked out
 * from them again at each step. Enabling may start a cycle; disabling ends it and empties the
 * list.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kGravity = 9.81f;
// Keeps age / lifetime a finite fraction when the settings ask for a life of zero or less.
constexpr float kMinLifetime = 1e-3f;
// A looping pass in advanceEmission uses up one duration, so a zero duration would never consume
// the frame's time.
constexpr float kMinDuration = 1e-3f;

std::uint64_t nameSeed(const std::string& name) {
    // FNV-1a: a fixed, platform-independent hash, so a named system draws the same particles every run.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    return h;
}

Color colorAt(const std::vector<ColorKey>& keys, float life) {
    if (keys.empty()) {
        return Color::white();
    }
    if (!(life > keys.front().time)) {
        return keys.front().color;
    }
    // Finds the first key later than life. The key before it is not later than life, so the
    // divisor is above zero even when two keys share a time. With keys at 0.8 and 1, life 0.9
    // blends halfway; past the last key its colour holds.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (life < keys[i].time) {
            const ColorKey& a = keys[i - 1];
            const ColorKey& b = keys[i];
            return Color::lerp(a.color, b.color, (life - a.time) / (b.time - a.time));
        }
    }
    return keys.back().color;
}

float sizeAt(const std::vector<SizeKey>& keys, float life) {
    if (keys.empty()) {
        return 1;
    }
    if (!(life > keys.front().time)) {
        return keys.front().size;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (life < keys[i].time) {
            const SizeKey& a = keys[i - 1];
            const SizeKey& b = keys[i];
            return Mathf::lerp(a.size, b.size, (life - a.time) / (b.time - a.time));
        }
    }
    return keys.back().size;
}

} // namespace

void ParticleSystem::reseed(std::uint64_t seed) {
    rngState_ = seed != 0 ? seed : nameSeed(gameObject().name());
    // Set here too, so a reseed before the first draw is not overwritten by ensureSeeded.
    seeded_ = true;
}

void ParticleSystem::ensureSeeded() {
    // Seeded at the first draw rather than on awake, so a seed set after addComponent still counts.
    if (!seeded_) {
        reseed(settings.seed);
    }
}

float ParticleSystem::draw() {
    // splitmix64: one add and a mix per draw, and the same sequence on every platform.
    rngState_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = rngState_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 gives 0 to 1 with both ends
    // possible. Callers that turn a draw into an index must allow for exactly 1.
    return static_cast<float>(z >> 40) / static_cast<float>((1u << 24) - 1);
}

float ParticleSystem::draw(FloatRange range) {
    return range.min + (range.max - range.min) * draw();
}

// Restarts the cycle's counters only: particles from an earlier play live on, and the random
// stream continues where it was.
void ParticleSystem::play() {
    if (emitting_) {
        return;
    }
    emitting_ = true;
    cycleTime_ = 0;
    rateEmitted_ = 0;
    burstFired_.assign(settings.bursts.size(), 0);
}

void ParticleSystem::stop(ParticleStopBehavior behavior) {
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        clear();
    }
}

void ParticleSystem::clear() {
    particles_.clear();
}

void ParticleSystem::emit(int count) {
    // The cap can be lowered below the live count while running; room is then 0 and nothing is
    // emitted. A negative count emits nothing either.
    const int room = std::max(0, settings.maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        emitOne();
    }
}

// The number and order of draws here fix the stream: adding, removing or moving one changes this
// particle and those after it for a given seed.
void ParticleSystem::emitOne() {
    ensureSeeded();
    const ParticleShape& shape = settings.shape;
    Vector3 position{};
    Vector3 direction{0, 0, 1};
    // A uniform height plus a uniform angle covers the sphere evenly, without crowding at the
    // poles. The max guards the square root against a rounding result just below zero.
    auto onSphere = [this] {
        const float z = 2 * draw() - 1;
        const float phi = 2 * Mathf::kPi * draw();
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        return Vector3{r * std::cos(phi), r * std::sin(phi), z};
    };
    switch (shape.type) {
    case ParticleShapeType::Point:
        direction = onSphere();
        break;
    case ParticleShapeType::Sphere:
        direction = onSphere();
        // The cube root spreads starts evenly through the volume: a draw of 0.125 gives half the
        // radius, and that inner ball holds an eighth of the volume.
        position = direction * (shape.radius * std::cbrt(draw()));
        break;
    case ParticleShapeType::Cone: {
        // Uniform on the disc; the flight tilts away from +z in proportion to the distance from the centre,
        // so the rim flies at the full angle.
        const float r = std::sqrt(draw());
        const float phi = 2 * Mathf::kPi * draw();
        // With an angle of 12 degrees, a start halfway to the rim (r = 0.5) tilts by 6 degrees.
        const float tilt = Mathf::clamp(shape.angle, 0.0f, 90.0f) * Mathf::kDeg2Rad * r;
        position = {r * std::cos(phi) * shape.radius, r * std::sin(phi) * shape.radius, 0};
        direction = {std::sin(tilt) * std::cos(phi), std::sin(tilt) * std::sin(phi), std::cos(tilt)};
        break;
    }
    case ParticleShapeType::Box:
        position = {(draw() - 0.5f) * shape.boxSize.x, (draw() - 0.5f) * shape.boxSize.y,
                    (draw() - 0.5f) * shape.boxSize.z};
        break;
    }

    Particle p;
    const float speed = draw(settings.startSpeed);
    p.lifetime = std::max(kMinLifetime, draw(settings.startLifetime));
    p.startSize = draw(settings.startSize);
    p.rotation = draw(settings.startRotation);
    p.rotationSpeed = draw(settings.rotationSpeed);
    if (!settings.startPalette.empty()) {
        const auto count = settings.startPalette.size();
        // With six colours a draw of 0.5 picks index 3; a draw of exactly 1 would give 6, so it is
        // held to 5.
        const auto index = std::min(count - 1, static_cast<std::size_t>(draw() * static_cast<float>(count)));
        p.startColor = settings.startPalette[index];
    } else {
        p.startColor = Color::lerp(settings.startColor.min, settings.startColor.max, draw());
    }
    if (settings.simulationSpace == SimulationSpace::World) {
        p.position = transform().transformPoint(position);
        p.velocity = transform().transformDirection(direction) * speed;
    } else {
        p.position = position;
        p.velocity = direction * speed;
    }
    // Evaluated at life 0 because a newborn is not advanced in the step that emits it and can be
    // drawn as it stands.
    p.color = p.startColor * colorAt(settings.colorOverLifetime, 0);
    p.size = p.startSize * sizeAt(settings.sizeOverLifetime, 0);
    particles_.push_back(p);
}

void ParticleSystem::advanceParticles(float dt) {
    if (particles_.empty()) {
        return;
    }
    Vector3 gravity{0, -kGravity * settings.gravityModifier, 0};
    if (settings.simulationSpace == SimulationSpace::Local && settings.gravityModifier != 0) {
        // Local velocities are in the object's axes, so world down is turned into them; otherwise
        // a tilted object would pull its particles sideways.
        gravity = transform().inverseTransformDirection(gravity);
    }
    // A drag of 1.2 over a 0.5 second step keeps 0.4 of the speed. The floor at 0 stops a long
    // step from reversing the motion.
    const float keep = std::max(0.0f, 1 - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age + static_cast<float>(kClockTolerance) >= p.lifetime) {
            continue; // removed below
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
        const float life = p.age / p.lifetime;
        p.color = p.startColor * colorAt(settings.colorOverLifetime, life);
        p.size = p.startSize * sizeAt(settings.sizeOverLifetime, life);
    }
    // The same test as in the loop, so exactly the particles skipped there go. The rest keep their
    // order, oldest first.
    std::erase_if(particles_,
                  [](const Particle& p) { return p.age + static_cast<float>(kClockTolerance) >= p.lifetime; });
}

void ParticleSystem::advanceEmission(double dt) {
    if (!emitting_) {
        return;
    }
    const double duration = std::max(settings.duration, kMinDuration);
    // Bursts may be added or removed during a cycle: existing flags stay with their index, and
    // added entries count as not yet fired.
    if (burstFired_.size() != settings.bursts.size()) {
        burstFired_.resize(settings.bursts.size(), 0);
    }
    double remaining = std::max(0.0, dt);
    // Each pass covers what is left of one cycle; a frame longer than a cycle runs several.
    for (;;) {
        const double end = cycleTime_ + remaining;
        const double reach = std::min(end, duration);
        if (settings.rateOverTime > 0) {
            // Counts the total due since the cycle began, so fractions carry over: at 10 per
            // second with 0.25 second frames the totals are 2, 5, 7 and 10.
            const auto target = static_cast<std::int64_t>(std::floor(settings.rateOverTime * reach + kClockTolerance));
            if (target > rateEmitted_) {
                emit(static_cast<int>(std::min<std::int64_t>(target - rateEmitted_, settings.maxParticles)));
                // Advances to the full target even when the cap dropped some, so lost particles
                // are not made up later.
                rateEmitted_ = target;
            }
        }
        for (std::size_t i = 0; i < settings.bursts.size(); ++i) {
            if (burstFired_[i] == 0 && settings.bursts[i].time <= reach + kClockTolerance) {
                burstFired_[i] = 1;
                emit(settings.bursts[i].count);
            }
        }
        if (end + kClockTolerance < duration) {
            cycleTime_ = end;
            return;
        }
        if (!settings.looping) {
            cycleTime_ = duration;
            emitting_ = false;
            return;
        }
        // Time past the end starts the next cycle: with a duration of 1, 0.9 plus a 0.3 second
        // frame leaves 0.2 for the next pass.
        remaining = std::max(0.0, end - duration);
        cycleTime_ = 0;
        rateEmitted_ = 0;
        std::fill(burstFired_.begin(), burstFired_.end(), 0);
    }
}

void ParticleSystem::simulate(double seconds) {
    // Particles move before emission, so new ones start at age 0 instead of ageing by a frame they
    // did not live through.
    advanceParticles(static_cast<float>(seconds));
    advanceEmission(seconds);
}

Vector3 ParticleSystem::worldPositionOf(const Particle& particle) const {
    return settings.simulationSpace == SimulationSpace::World ? particle.position
                                                              : transform().transformPoint(particle.position);
}

void ParticleSystem::onEnable() {
    if (settings.playOnAwake) {
        play();
    }
}

void ParticleSystem::onDisable() {
    // Ending emission here also lets play() start a fresh cycle when the component is enabled
    // again.
    stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::update() {
    const Clock& clock = Engine::current().clock();
    simulate(settings.unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
}

} // namespace platform
