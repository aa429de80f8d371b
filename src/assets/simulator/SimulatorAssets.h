#pragma once

// The slime simulator's named resources, made in code and read by name through ResMgr
// (activities/simulator/ResMgr.h):
//
//   NSprites/food0 .. food22    the default slimes' pictures for the strip: a glossy blob each, its
//                               colour and shape after its consistency (food0 a pearly white one, so the
//                               strip's tint of a created slime shows true)
//   NSprites/img_eff0 .. 4      the decorations' pictures for the strip and the creation screen: a gold
//                               star, a pink heart, a mint flower, a lilac sparkle, a sky-blue bubble
//   Textures/effect0 .. 4       the same shapes in white, the pictures of the pieces on the sheet, which
//                               the sheet tints with Global::COLOR_EFFECT
//   Textures/food               the sheet's surface: near white with soft bubbles, so the sheet's own
//                               point colours show through
//   Materials/food              the sheet's material: the wet slime shader in pearl white, with Textures/food
//   Prefabs/CellModified        a strip entry (below)
//   Prefabs/Effect              one decoration piece: a small quad facing -z (toward a camera looking
//                               along +z) with a particle material, "_TintColor" and "_MainTex" to set
//   Sounds/slime, waves, fire, forest, rain and the ambient loops rain, forest, waves, fire come from
//   the game's clips (assets/sounds, registerGameClips)
//   Textures/asmr0 .. 2 and the screens' pictures sim/...: ScreenPictures.h
//
// A strip entry is a 100 x 100 UI element anchored at its top-left corner: the root "CellModified" has
// a clear image that takes the tap and a Button whose target graphic is its child "Frame" (a rounded
// panel 4 units inside, so neighbouring cells stand apart); its other children are "Thumb" (the slime's picture, inset, keeping its
// shape, not a ray-cast target) and "ThumbEffect" (the decoration picture in the lower right corner,
// inactive until a slime with a decoration shows it). The strip's Cell behaviour is added by whoever
// registers the game's own "CellModified" over this one (buildCellView builds the view for that).
//
// registerSimulatorAssets() registers the pictures lazily (painted on first find), the material and the
// templates; call it once at start-up, after registerGameSprites().

#include <string_view>

namespace platform {
class GameObject;
class Transform;
} // namespace platform

namespace slime::assets {

/// Number of default slime pictures (food0 .. food22).
inline constexpr int kSlimePictureCount = 23;
/// Number of decorations (img_eff / effect 0 .. 4).
inline constexpr int kEffectPictureCount = 5;

/// Registers every resource listed above.
void registerSimulatorAssets();
/// Builds one strip entry's view (see above) under `parent`; nullptr parent: a root of the active scene.
platform::GameObject* buildCellView(platform::Transform* parent);
/// Builds one decoration piece under `parent`.
platform::GameObject* buildEffectPiece(platform::Transform* parent);

} // namespace slime::assets
