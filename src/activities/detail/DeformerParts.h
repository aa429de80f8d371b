#pragma once

// What the deformers and their pointer inputs share besides the spring maths: taking the object's own
// mesh on the first frame, the pointer ray, the push point, and reaching the sound and haptics
// singletons (a missing one is a scene error: one line, then the step goes on without it).

#include "activities/detail/SoftBody.h"
#include "platform/core/Component.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/MeshFilter.h"

#include <string_view>

namespace slime {
class SoundManager;
class VibrationManager;
} // namespace slime

namespace slime::detail {

/// Builds `body` from the object's own mesh (MeshFilter::mesh(), never the shared asset) unless done;
/// true when the body is ready. Without a mesh filter it logs one line (`warned` keeps it to one).
bool setUpSoftBody(platform::Component& owner, std::string_view kind, platform::MeshPtr& mesh, SoftBody& body,
                   bool& warned);

/// While the primary pointer is held: a ray from the main camera through it, with no distance limit;
/// true when it hit something.
bool castHeldPointer(platform::RaycastHit& hit);
/// On release of the primary pointer this frame: SoundManager::StopPlaySingle.
void stopEffectsOnRelease(std::string_view who, bool& warned);
/// The hit point lifted off the surface along its normal: where the push is applied.
platform::Vector3 forcePoint(const platform::RaycastHit& hit, float forceOffset);
/// True when the primary pointer moved since the last frame.
bool pointerMoved();

/// The sound manager, or nullptr after logging one line per `warned` flag.
SoundManager* soundManager(std::string_view who, bool& warned);
/// The haptics manager, or nullptr after logging one line per `warned` flag.
VibrationManager* vibrationManager(std::string_view who, bool& warned);

} // namespace slime::detail
