/*
 * Makes the simulator's named resources and puts them into the platform's texture, material and
 * prefab libraries. registerSimulatorAssets() hands over picture painters bound to their index,
 * the finished sheet material and the two builder functions, then calls registerScreenPictures().
 * The builders assemble game objects under a given parent: decoration pieces start out with one
 * quad and one material kept in function statics, while a strip entry gets its own objects and
 * components.
 */
#include "assets/simulator/SimulatorAssets.h"

#include "assets/SpriteLibrary.h"
#include "assets/simulator/ScreenPictures.h"
#include "assets/simulator/SimulatorPictures.h"
#include "platform/core/GameObject.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SlimeSurface.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

#include <string>

namespace slime::assets {
namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

// Every piece of a decoration shares one quad: 0.36 across in the sheet's units, about five of scene 6's
// grid cells, so a piece drawn at the sheet's third is 0.12 across, a picture a child makes out.
platform::MeshPtr pieceMesh() {
    // Built on the first call and kept, so later pieces get the same mesh object and a change to
    // it would show on them too.
    static const platform::MeshPtr mesh = [] {
        constexpr float h = 0.18f;
        auto quad = std::make_shared<platform::Mesh>("Effect piece");
        quad->setVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
        quad->setNormals(std::vector<Vector3>(4, {0, 0, -1}));
        // In the same corner order as the vertices, from lower left by way of upper left;
        // reordering one list alone would turn or mirror the picture.
        quad->setUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        quad->setTriangles({0, 1, 2, 0, 2, 3});
        return quad;
    }();
    return mesh;
}

platform::MaterialPtr pieceMaterial() {
    auto material = platform::makeMaterial("Effect", platform::ShaderKind::Particle);
    // Only a starting picture, the first decoration's; pieces of another kind need their own
    // texture set.
    material->setMainTexture("Textures/effect0");
    return material;
}

platform::MaterialPtr sheetMaterial() {
    // Pearl: a warm white jelly with a faint pastel sheen (bands, times the slime's own colour, so a coloured
    // slime keeps its colour), a lilac edge where the dents turn away and fine pearly glitter.
    auto material = platform::makeMaterial("food", platform::ShaderKind::Slime);
    material->setMainTexture("Textures/food");
    // Repeats the surface twice each way, which works because paintSheetSurface() sets the
    // texture's wrap to Repeat.
    material->setMainTextureScale({2, 2});
    // Designated initialisers have to follow the order in which the fields are declared, and
    // fields left out keep their defaults.
    platform::applySlimeSurface(*material, {.color = {1.0f, 0.95f, 0.98f, 1.0f},
                                            .specular = 0.35f,
                                            .shininess = 24.0f,
                                            .sharpSpecular = 0.9f,
                                            .sharpShininess = 220.0f,
                                            .rim = 0.3f,
                                            .edgeColor = {0.86f, 0.78f, 1.0f, 1.0f},
                                            .translucency = 0.5f,
                                            .glitter = 0.2f,
                                            .glitterDensity = 10.0f,
                                            .glitterColor = {1.0f, 0.9f, 0.97f, 1.0f},
                                            .bands = 0.15f,
                                            .bandScale = 0.6f});
    return material;
}

} // namespace

platform::GameObject* buildCellView(platform::Transform* parent) {
    using platform::RectDef;
    platform::GameObject* root = platform::GameObject::create("CellModified", parent);
    platform::ui::addRect(*root, RectDef::at({0, 1}, {100, 100}));
    // The whole cell takes the tap; the card inside it leaves a gap to the next cell.
    auto* hit = root->addComponent<platform::Image>();
    // Invisible, but still the ray-cast target of the cell. The images below switch raycastTarget
    // off so that they don't catch the tap in its place.
    hit->color = Color::clear();
    platform::Image& frame = platform::ui::makeImage(root->transform(), "Frame", RectDef::stretch(4, 4, 4, 4),
                                                     {.sprite = std::string(sprites::kPanel),
                                                      .color = {1.0f, 0.94f, 0.97f, 1.0f},
                                                      .type = platform::ImageType::Sliced,
                                                      .raycastTarget = false});
    auto* button = root->addComponent<platform::Button>();
    // The button sits on the root, whose own image is clear, so its visible feedback is directed
    // to the panel.
    button->targetGraphic = &frame;
    // No sprite is given here, so whoever fills the cell has to set it. The inset of 10 leaves 80
    // x 80 units of the 100 x 100 cell.
    platform::ui::makeImage(root->transform(), "Thumb", RectDef::stretch(10, 10, 10, 10),
                            {.preserveAspect = true, .raycastTarget = false});
    // Anchored at the lower right corner and moved 6 units inward both ways.
    platform::Image& effect = platform::ui::makeImage(root->transform(), "ThumbEffect",
                                                      RectDef::at({1, 0}, {38, 38}, {-6, 6}), {.raycastTarget = false});
    effect.gameObject().setActive(false);
    return root;
}

platform::GameObject* buildEffectPiece(platform::Transform* parent) {
    platform::GameObject* piece = platform::GameObject::create("EffectPiece", parent);
    piece->addComponent<platform::MeshFilter>()->setSharedMesh(pieceMesh());
    // One material serves the pieces built here. Tinting this shared object would tint the others
    // as well, so a piece with its own look needs its own material.
    static const platform::MaterialPtr shared = pieceMaterial();
    piece->addComponent<platform::MeshRenderer>()->setSharedMaterial(shared);
    return piece;
}

void registerSimulatorAssets() {
    for (int i = 0; i < kSlimePictureCount; ++i) {
        // i is captured by value because the painter runs on the first find, long after the loop
        // variable is gone.
        platform::TextureLibrary::addLazy("NSprites/food" + std::to_string(i), [i] { return paintSlimePicture(i); });
    }
    for (int i = 0; i < kEffectPictureCount; ++i) {
        platform::TextureLibrary::addLazy("NSprites/img_eff" + std::to_string(i), [i] { return paintEffectSprite(i); });
        platform::TextureLibrary::addLazy("Textures/effect" + std::to_string(i), [i] { return paintEffectTexture(i); });
    }
    platform::TextureLibrary::addLazy("Textures/food", paintSheetSurface);
    // No separate name is passed, so the "food" given in sheetMaterial() is what identifies the
    // material. It is made at once, after the texture it names has been registered.
    platform::MaterialLibrary::add(sheetMaterial());
    platform::PrefabLibrary::add("CellModified", buildCellView);
    platform::PrefabLibrary::add("Effect", buildEffectPiece);
    registerScreenPictures();
}

} // namespace slime::assets
