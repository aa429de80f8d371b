#pragma once

// Where the unicorn workshop's things are, in world space, and the steps that build its second half
// (UnicornWorkshopShelves.cpp). Used only by the layout's files; docs/workshop.md explains the choices.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Vector3.h"

namespace slime {
struct UnicornWorkshopLayout;
}

namespace slime::layout_detail {

/// The middle of the slime on the table (the pour tools clamp their hits around it).
inline constexpr platform::Vector3 kSlimeCentre{-1.38f, 0.0f, 3.78f};
/// The camera's starting pose: the overview pose.
inline constexpr platform::Vector3 kStartCameraPosition{-1.52f, 3.5f, 0.21f};
inline constexpr float kStartCameraTilt = 39.3489f;
/// Where each pour item stands while in use: low in the middle of the work pose, below the slime.
inline constexpr platform::Vector3 kPourForward{-1.42f, 0.0f, 2.45f};
/// Where a shelf's origin lands when it has slid in; shelves are turned half round, so the boxes'
/// targets (about (0.1, 1.6, -3.9) in shelf space) come out just above the slime.
inline constexpr platform::Vector3 kShelfOrigin{-1.25f, -0.6f, -0.2f};
/// The world x of the shelves' boards when in place, and the middle of their length along z.
inline constexpr float kLeftBoardX = -2.55f;
inline constexpr float kRightBoardX = -0.25f;
inline constexpr float kBoardMiddleZ = 4.45f;
/// How far (in shelf space) each shelf starts out of its place, sliding in from its own side.
inline constexpr float kShelfSlide = 3.5f;

/// Builds the shelves with the eleven box items, the needle and the knife into `layout`, under `root`.
void buildShelves(platform::Scene& scene, platform::Transform& root, UnicornWorkshopLayout& layout);

} // namespace slime::layout_detail
