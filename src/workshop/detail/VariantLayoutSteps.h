#pragma once

// The steps the rainbow and butterfly workshops' layouts are made of. Both stand on the unicorn
// workshop's layout (the same table, items, shelves, needle, knife and hands) and change what differs:
// the dressing (wall, cloth, the props where the unicorns stand), the items the workshop leaves out, the
// pieces a box needs for its larger end count, and, once the controller's fields are filled, the items'
// places: every item is refitted so that its own selection numbers bring it to the spot and look the
// unicorn's numbers gave it, at rest it stands as before, and each tool's rest pose is its own class's
// (workshop/VariantWorkshopFit.h). Used only by the variant layouts.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "workshop/UnicornWorkshopLayout.h"

#include <string_view>
#include <vector>

namespace slime::layout_detail {

/// A workshop's palette.
struct WorkshopTheme {
    platform::Color wallTop, wallBottom, sky;
    /// The cloth over the table and the trim of its edge.
    platform::Color cloth, trim;
};

/// Repaints the room and the table, and puts the camera at `cameraPosition`, tilted by `tilt`.
void dress(platform::Scene& scene, UnicornWorkshopLayout& layout, const WorkshopTheme& theme,
           platform::Vector3 cameraPosition, float tilt);

/// Hides an item the workshop does not have and takes its tagged colliders out of Models.
void leaveOut(UnicornWorkshopLayout& layout, platform::GameObject* item);

/// Adds pieces like the last ones of `pieces` beside them until there are `atLeast`.
void growPieces(platform::Scene& scene, std::vector<platform::GameObject*>& pieces, std::size_t atLeast);

/// The peeking props and the table prop: each unicorn model is replaced by `makeProp`'s model.
void replaceUnicorns(UnicornWorkshopLayout& layout,
                     platform::GameObject* (*makeProp)(platform::Scene&, platform::Transform&), platform::Scene& scene);

/// A lipstick's cap and inner stick, as the variant controllers move them: the cap sits on the tip, the
/// stick is parented so that its tween's end leaves it where the lipstick shows it.
struct LipstickExtras {
    platform::GameObject* cap = nullptr;
    platform::GameObject* inner = nullptr;
};
LipstickExtras addLipstickParts(platform::Scene& scene, platform::GameObject& lipstick, std::string_view capName,
                                std::string_view innerName, platform::Vector3 innerTarget);

/// Replaces the needle's follower by the variant class and gives the animator the variant's states.
void refitNeedle(platform::GameObject& needle, std::string_view comeIn, std::string_view goBack);

} // namespace slime::layout_detail
