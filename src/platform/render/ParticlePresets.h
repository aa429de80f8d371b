#pragma once

// Ready-made looks for the game's particle effects. Each function rewrites the system's settings
// (keeping its seed) and, when the system has no material yet, gives it a particle material of its
// own; a builder may adjust any setting afterwards. Sizes and speeds suit an object about a unit
// across seen from a couple of units away, as the workshop's items are.

#include "platform/render/ParticleSystem.h"

namespace platform {

/// A one-shot burst of bright multicolour bits that fly out in every direction, spin, flutter down
/// under gravity and fade at the end of their three seconds; plays when asked (not on awake), in world
/// space so the bits stay where they fell.
void configureConfetti(ParticleSystem& system);
/// A one-shot burst of golden twinkles flying outward, slowing, and fading in and out within a second,
/// with a small second burst; plays when asked, in the object's space.
void configureRewardSparkles(ParticleSystem& system);
/// A continuous soft mist of fine droplets in a narrow cone along the object's +z, swelling and fading
/// as they drift; plays while the object is shown, in world space so a moving nozzle leaves a trail.
void configureSprayMist(ParticleSystem& system);
/// A stroke of glossy paint in `color` laid where the object passes: round drops that stay put (world
/// space, no speed, no gravity) and overlap into a line, swell a little as they land, and fade only at
/// the end of their eight seconds, long enough to outlast a pour; plays while the object is shown.
void configurePaintStroke(ParticleSystem& system, Color color);

} // namespace platform
