#pragma once

// The particle system: a component that emits, moves and retires small sprites (confetti bits, sparkles,
// spray droplets). It only simulates; the renderer reads particles() each frame and draws them with the
// system's material, at worldPositionOf(particle), in the particle's colour and size.
//
// A scene builder fills `settings` (plain data with the usual defaults, or one of the presets of
// ParticlePresets.h) and the material before the object wakes:
//
//     auto* confetti = object->addComponent<platform::ParticleSystem>();
//     platform::configureConfetti(*confetti);
//     ...
//     confetti->play();                       // from game code
//
// Cycle: play() starts emitting for `duration` seconds of game time: rate emission spreads
// `rateOverTime` particles per second over the cycle, and each burst emits its count once when the
// cycle's clock reaches its time. A looping system starts the next cycle (bursts again) at the end of
// each; a non-looping one stops emitting there. Particles live out their lifetime whatever the
// emission does. isEmitting() is true during cycles; isPlaying() while emitting or while any particle
// lives, as the game expects of "is it still showing". play() on an emitting system changes nothing;
// stop() ends emission, optionally clearing the live particles; clear() removes particles only.
//
// Time: simulated in update (phase 4) by the frame's game delta (real delta with `unscaledTime`), so a
// disabled system or an inactive object freezes. Disabling the component or deactivating its object
// stops and clears it; enabling it again plays again when `playOnAwake` is set (an inactive reward
// particle shown again bursts again).
//
// Determinism: every random draw comes from the system's own generator, seeded at its first draw from
// settings.seed (or, when that is 0, from the object's name), so two runs of a scene give the same
// particles and the game's own random numbers are untouched. Later plays continue the stream (each
// burst differs from the last, the same in every run); reseed() restarts it.
//
// Space: with SimulationSpace::World particles are emitted at the object's world pose and then move
// on their own (a moving bottle leaves its mist behind); with Local they live in the object's space
// and move with it. Emission shapes are in the object's space and face its +z (cone and box).

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// A value drawn uniformly between min and max (either order) for each particle.
struct FloatRange {
    /// One end of the range.
    float min = 0;
    /// The other end.
    float max = 0;
    /// Always 0.
    constexpr FloatRange() = default;
    /// Always `value`.
    constexpr FloatRange(float value) : min(value), max(value) {}
    /// Between low and high.
    constexpr FloatRange(float low, float high) : min(low), max(high) {}
};

/// A colour drawn as a random blend between two colours for each particle.
struct ColorRange {
    /// One end of the blend.
    Color min = Color::white();
    /// The other end.
    Color max = Color::white();
    /// Always white.
    ColorRange() = default;
    /// Always `color`.
    ColorRange(Color color) : min(color), max(color) {}
    /// A random blend of a and b.
    ColorRange(Color a, Color b) : min(a), max(b) {}
};

/// `count` particles at once when the cycle's clock reaches `time` seconds.
struct ParticleBurst {
    /// Seconds into the cycle, up to its duration.
    float time = 0;
    /// Particles emitted, within maxParticles.
    int count = 0;
};

/// A colour at a fraction of a particle's life (0 born, 1 gone).
struct ColorKey {
    /// Fraction of life, 0..1, keys in increasing order.
    float time = 0;
    /// Multiplies the particle's start colour, alpha included.
    Color color = Color::white();
};

/// A size factor at a fraction of a particle's life.
struct SizeKey {
    /// Fraction of life, 0..1, keys in increasing order.
    float time = 0;
    /// Multiplies the particle's start size.
    float size = 1;
};

/// Where particles start and which way they fly, in the object's space.
enum class ParticleShapeType {
    Point,  ///< at the centre, in any direction
    Sphere, ///< inside a ball of `radius`, outward from the centre
    Cone,   ///< on a disc of `radius` across +z, within `angle` degrees of +z (wider toward the rim)
    Box,    ///< inside a box of `boxSize` centred on the object, along +z
};

/// The emission shape and its measures (each shape reads only its own).
struct ParticleShape {
    /// Which shape.
    ParticleShapeType type = ParticleShapeType::Cone;
    /// Ball radius (Sphere) or disc radius (Cone), in the object's units.
    float radius = 1;
    /// The cone's half-angle in degrees, 0..90.
    float angle = 25;
    /// The box's full extent (Box).
    Vector3 boxSize{1, 1, 1};
};

/// Which space particle positions live in.
enum class SimulationSpace { Local, World };

/// Everything that shapes a system's particles; the defaults are a steady cone stream along the object's +z.
struct ParticleSystemDef {
    /// Seconds of one emission cycle (at least 0.001).
    float duration = 5;
    /// True: a new cycle follows each one; false: emission ends after one.
    bool looping = true;
    /// Plays when the component is enabled on an active object (also after being hidden and shown).
    bool playOnAwake = true;
    /// Seconds each particle lives.
    FloatRange startLifetime{5};
    /// Units per second along the shape's direction.
    FloatRange startSpeed{5};
    /// Diameter in world units.
    FloatRange startSize{1};
    /// Degrees of a sprite's initial turn in its screen plane.
    FloatRange startRotation{0};
    /// Degrees per second of that turn.
    FloatRange rotationSpeed{0};
    /// A blend between two colours; ignored when `startPalette` has entries.
    ColorRange startColor{};
    /// When not empty, each particle takes one of these colours at random.
    std::vector<Color> startPalette;
    /// Times the world's gravity (9.81 down) each particle feels; 0 floats.
    float gravityModifier = 0;
    /// Fraction of speed lost per second (air drag); 0 keeps the speed.
    float drag = 0;
    /// Particles per second during a cycle.
    float rateOverTime = 10;
    /// Emitted once per cycle each, at their times.
    std::vector<ParticleBurst> bursts;
    /// Where particles start and where they head.
    ParticleShape shape{};
    /// Local: particles move with the object; World: they stay where they were emitted.
    SimulationSpace simulationSpace = SimulationSpace::Local;
    /// Live particles never exceed this; emission beyond it is dropped.
    int maxParticles = 1000;
    /// Factors over life, by fraction of life, blended linearly between keys; empty: no change.
    std::vector<ColorKey> colorOverLifetime;
    /// Size factors over life, the same way.
    std::vector<SizeKey> sizeOverLifetime;
    /// True: runs on real time, through a pause.
    bool unscaledTime = false;
    /// The generator's seed; 0 derives one from the object's name.
    std::uint64_t seed = 0;
};

/// One live particle, in the system's simulation space.
struct Particle {
    /// Where it is, in the simulation space (see ParticleSystem::worldPositionOf).
    Vector3 position{};
    /// Units per second, in the simulation space.
    Vector3 velocity{};
    /// Current colour: start colour times colour over life.
    Color color = Color::white();
    /// Current size: start size times size over life.
    float size = 1;
    /// Degrees.
    float rotation = 0;
    /// Seconds since it was emitted, below lifetime.
    float age = 0;
    /// Seconds it lives in all.
    float lifetime = 1;
    /// The colour drawn at emission.
    Color startColor = Color::white();
    /// The size drawn at emission.
    float startSize = 1;
    /// Degrees per second.
    float rotationSpeed = 0;
};

/// How stop() treats the particles alive.
enum class ParticleStopBehavior {
    StopEmitting,         ///< they live out their lifetime
    StopEmittingAndClear, ///< they vanish now
};

/// Emits and simulates particles for the renderer; see the top of this file.
class ParticleSystem : public Component {
public:
    /// Read at each emission and step, so changes apply from the next frame.
    ParticleSystemDef settings;
    /// What the renderer draws the particles with; null for its default particle material.
    std::shared_ptr<Material> material;

    /// Starts a cycle from its beginning unless already emitting.
    void play();
    /// Ends emission now; see ParticleStopBehavior.
    void stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Removes every live particle; emission goes on if it was on.
    void clear();
    /// Emits `count` particles now (within maxParticles), outside any cycle.
    void emit(int count);
    /// Advances emission and particles by `seconds`, as a frame of that length does.
    void simulate(double seconds);
    /// Restarts the random stream from this seed (0: from the object's name).
    void reseed(std::uint64_t seed);

    /// Emitting, or any particle alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    /// Within a cycle.
    bool isEmitting() const { return emitting_; }
    /// Seconds into the current cycle.
    double time() const { return cycleTime_; }
    /// Live particles.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    /// A particle's position in world space, whatever the simulation space.
    Vector3 worldPositionOf(const Particle& particle) const;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    float draw();
    float draw(FloatRange range);
    void emitOne();
    void advanceParticles(float dt);
    void advanceEmission(double dt);
    void ensureSeeded();

    std::vector<Particle> particles_;
    std::vector<char> burstFired_; ///< per burst of settings, in this cycle
    std::uint64_t rngState_ = 0;
    bool seeded_ = false;
    bool emitting_ = false;
    double cycleTime_ = 0;
    std::int64_t rateEmitted_ = 0; ///< rate particles emitted in this cycle
};

} // namespace platform
