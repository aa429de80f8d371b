/*
 * Fills a particle system with one of four ready looks: two one-shot bursts and two continuous
 * streams. Each function builds a fresh settings object, so whatever it leaves out falls back to
 * the defaults rather than to earlier settings, and then hands it to one shared helper that
 * installs it. Call these before adjusting single settings, because a later call overwrites them.
 * Particles already alive and the emission state are not touched.
 */
#include "platform/render/ParticlePresets.h"

#include <memory>
#include <string>
#include <utility>

namespace platform {
namespace {

// The seed is copied across before the move, so a seed chosen earlier survives the preset. A
// material set beforehand is kept as well; the name is used only when there is none.
void apply(ParticleSystem& system, ParticleSystemDef def, const char* materialName) {
    def.seed = system.settings.seed;
    system.settings = std::move(def);
    if (system.material == nullptr) {
        system.material = std::make_shared<Material>(materialName, ShaderKind::Particle);
    }
}

// Colour keys multiply the start colour, so white with zero alpha fades a particle out without
// shifting its hue.
constexpr Color kClearWhite{1, 1, 1, 0};

} // namespace

void configureConfetti(ParticleSystem& system) {
    ParticleSystemDef def;
    def.duration = 1;
    def.looping = false;
    def.playOnAwake = false;
    def.startLifetime = {2.5f, 3.5f};
    def.startSpeed = {3, 6};
    def.startSize = {0.06f, 0.12f};
    def.startRotation = {0, 360};
    def.rotationSpeed = {-360, 360};
    def.startPalette = {{1, 0.3f, 0.6f, 1}, {1, 0.9f, 0.2f, 1},   {0.2f, 0.85f, 1, 1},
                        {0.5f, 1, 0.3f, 1}, {1, 0.55f, 0.15f, 1}, {0.65f, 0.4f, 1, 1}};
    def.gravityModifier = 0.5f;
    def.drag = 1.2f;
    def.rateOverTime = 0;
    def.bursts = {{0, 80}};
    def.shape = {.type = ParticleShapeType::Sphere, .radius = 0.15f};
    def.simulationSpace = SimulationSpace::World;
    // Leaves room for overlapping plays: three bursts of 80 make 240 live bits, and a fourth at
    // once would get only 60.
    def.maxParticles = 300;
    def.colorOverLifetime = {{0, Color::white()}, {0.8f, Color::white()}, {1, kClearWhite}};
    apply(system, std::move(def), "Particles/Confetti");
}

void configureRewardSparkles(ParticleSystem& system) {
    ParticleSystemDef def;
    def.duration = 1;
    def.looping = false;
    def.playOnAwake = false;
    def.startLifetime = {0.6f, 1.1f};
    def.startSpeed = {1.5f, 3.5f};
    def.startSize = {0.08f, 0.2f};
    def.startRotation = {0, 360};
    def.rotationSpeed = {-180, 180};
    def.startColor = {{1, 0.84f, 0.3f, 1}, {1, 0.95f, 0.65f, 1}};
    def.drag = 2.5f;
    def.rateOverTime = 0;
    def.bursts = {{0, 40}, {0.15f, 15}};
    def.shape = {.type = ParticleShapeType::Sphere, .radius = 0.1f};
    def.simulationSpace = SimulationSpace::Local;
    def.maxParticles = 200;
    // Alpha rises over the first 15% of life, so a twinkle living 1 second is at full strength
    // after 0.15 seconds.
    def.colorOverLifetime = {{0, kClearWhite}, {0.15f, Color::white()}, {1, kClearWhite}};
    def.sizeOverLifetime = {{0, 0.4f}, {0.2f, 1}, {1, 0.1f}};
    apply(system, std::move(def), "Particles/RewardSparkles");
}

void configureSprayMist(ParticleSystem& system) {
    ParticleSystemDef def;
    def.duration = 1;
    def.looping = true;
    def.playOnAwake = true;
    def.startLifetime = {0.35f, 0.7f};
    def.startSpeed = {1.8f, 3};
    def.startSize = {0.03f, 0.07f};
    def.startColor = {{0.9f, 0.95f, 1, 0.55f}, {1, 1, 1, 0.35f}};
    def.gravityModifier = 0.08f;
    def.drag = 1.8f;
    def.rateOverTime = 150;
    def.shape = {.type = ParticleShapeType::Cone, .radius = 0.015f, .angle = 12};
    def.simulationSpace = SimulationSpace::World;
    // At 150 per second and at most 0.7 seconds of life, about 105 droplets are alive, well under
    // this cap.
    def.maxParticles = 300;
    def.colorOverLifetime = {{0, Color::white()}, {1, kClearWhite}};
    def.sizeOverLifetime = {{0, 0.6f}, {1, 1.8f}};
    apply(system, std::move(def), "Particles/SprayMist");
}

void configurePaintStroke(ParticleSystem& system, Color color) {
    ParticleSystemDef def;
    def.duration = 1;
    def.looping = true;
    def.playOnAwake = true;
    def.startLifetime = {7.5f, 8.5f};
    def.startSpeed = {0, 0};
    def.startSize = {0.06f, 0.08f};
    // A touch of white in half the drops reads as the wet shine of the polish.
    const Color shine{color.r + (1 - color.r) * 0.35f, color.g + (1 - color.g) * 0.35f, color.b + (1 - color.b) * 0.35f,
                      color.a};
    // Each drop draws its own blend between the two: a channel of 0.2 has its shine end at 0.2 +
    // 0.8 * 0.35 = 0.48.
    def.startColor = {color, shine};
    def.gravityModifier = 0;
    def.rateOverTime = 90;
    def.shape = {.type = ParticleShapeType::Sphere, .radius = 0.008f};
    def.simulationSpace = SimulationSpace::World;
    // Must stay above rate times longest life, here 90 * 8.5 = 765; with a lower cap new drops
    // would be dropped and the line would show gaps.
    def.maxParticles = 900;
    def.colorOverLifetime = {{0, Color::white()}, {0.85f, Color::white()}, {1, kClearWhite}};
    def.sizeOverLifetime = {{0, 0.6f}, {0.04f, 1}, {1, 1}};
    apply(system, std::move(def), "Particles/PaintStroke");
}

} // namespace platform
