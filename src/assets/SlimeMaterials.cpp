/*
 * Holds one table of slime recipes and turns its rows into shared materials in MaterialLibrary. A
 * lookup checks the name against the table, registers whatever the library lacks, then asks the
 * library for the material, so callers get the library's object and not a private one. The
 * finished slimes and the loose pieces go through that same lookup, so neither needs a
 * registration call first. The table is the single list of valid names and is not changed once
 * built.
 */
#include "assets/SlimeMaterials.h"

#include "platform/core/Log.h"
#include "platform/render/SlimeSurface.h"

#include <string>

namespace slime::assets {

using platform::Color;
using platform::SlimeSurfaceDef;

namespace {

// The name is a view and owns nothing, so it must point at text that outlives the table; string
// literals and the header's constants do.
struct Recipe {
    std::string_view name;
    // Fields a row leaves out keep SlimeSurfaceDef's own defaults. Designated initialisers must
    // follow the order in which the struct declares its fields.
    SlimeSurfaceDef surface;
};

// Candy pastels, one accent each; the edge colour is the lighter, more saturated tint a jelly shows
// where it is thin. Glitter flakes are sized for a slime about 1 unit across.
const std::vector<Recipe>& recipes() {
    // Built once, on the first call. recipeOf hands out pointers into this vector, which stay
    // valid because it is const and never grows.
    static const std::vector<Recipe> table = {
        {kUnicornSlime,
         {.color = {0.98f, 0.52f, 0.84f, 1.0f},
          .edgeColor = {0.8f, 0.66f, 1.0f, 1.0f},
          .translucency = 0.55f,
          .glitter = 0.9f,
          .glitterDensity = 22.0f,
          .glitterColor = {1.0f, 0.9f, 0.6f, 1.0f}}},
        {kRainbowSlime,
         {.color = Color::white(),
          .edgeColor = {0.9f, 0.97f, 1.0f, 1.0f},
          .translucency = 0.4f,
          .bands = 1.0f,
          .bandScale = 5.0f}},
        {kButterflySlime,
         {.color = {0.68f, 0.92f, 0.3f, 1.0f}, .edgeColor = {1.0f, 0.95f, 0.45f, 1.0f}, .translucency = 0.5f}},
        {kWorkshopSlime,
         {.color = {0.98f, 0.92f, 0.95f, 1.0f},
          .specular = 0.35f,
          .edgeColor = {1.0f, 0.98f, 1.0f, 1.0f},
          .translucency = 0.3f}},
        {kPlayerSlime,
         {.color = {0.55f, 0.92f, 0.82f, 1.0f}, .edgeColor = {0.72f, 0.92f, 1.0f, 1.0f}, .translucency = 0.55f}},
        {kClearSlime,
         {.color = {0.84f, 0.94f, 1.0f, 1.0f},
          .sharpSpecular = 1.0f,
          .reflection = 0.45f,
          .edgeColor = {0.7f, 0.9f, 1.0f, 1.0f},
          .translucency = 0.85f}},
        {kCrunchSlime,
         {.color = {1.0f, 0.8f, 0.66f, 1.0f},
          .edgeColor = {1.0f, 0.9f, 0.8f, 1.0f},
          .translucency = 0.35f,
          .glitter = 0.7f,
          .glitterDensity = 16.0f,
          .glitterColor = Color::white()}},
        {kGalaxySlime,
         {.color = {0.5f, 0.45f, 0.9f, 1.0f},
          .edgeColor = {0.85f, 0.6f, 1.0f, 1.0f},
          .translucency = 0.6f,
          .glitter = 1.0f,
          .glitterDensity = 40.0f,
          .glitterColor = {0.9f, 0.95f, 1.0f, 1.0f}}},
        // The loose pieces, by slime number: unicorn pink, rainbow sea blue, coral, butterfly green.
        {"slime fracture 1", {.color = {0.97f, 0.62f, 0.88f, 1.0f}, .edgeColor = {0.85f, 0.72f, 1.0f, 1.0f}}},
        {"slime fracture 2", {.color = {0.45f, 0.85f, 0.95f, 1.0f}, .edgeColor = {0.7f, 1.0f, 0.95f, 1.0f}}},
        {"slime fracture 3", {.color = {1.0f, 0.7f, 0.6f, 1.0f}, .edgeColor = {1.0f, 0.88f, 0.7f, 1.0f}}},
        {"slime fracture 4", {.color = {0.8f, 0.93f, 0.36f, 1.0f}, .edgeColor = {1.0f, 0.95f, 0.5f, 1.0f}}},
    };
    return table;
}

// Exact, case-sensitive search: "Materials/slime clear" and "slime clear" both find the clear
// slime, and an unlisted name gives nullptr.
const Recipe* recipeOf(std::string_view name) {
    if (name.starts_with("Materials/")) {
        name.remove_prefix(std::string_view("Materials/").size());
    }
    for (const Recipe& r : recipes()) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

} // namespace

void registerSlimeMaterials() {
    for (const Recipe& r : recipes()) {
        // Keeping the material already there preserves comparison by identity and makes repeated
        // calls harmless.
        if (platform::MaterialLibrary::contains(r.name)) {
            continue;
        }
        auto material = std::make_shared<platform::Material>(std::string(r.name), platform::ShaderKind::Slime);
        // Has to come before the add, because the move leaves this pointer empty.
        platform::applySlimeSurface(*material, r.surface);
        platform::MaterialLibrary::add(std::move(material));
    }
}

platform::MaterialPtr slimeMaterial(std::string_view name) {
    // Checked before registering, so a misspelt name gets one log line and adds nothing to the
    // library.
    if (recipeOf(name) == nullptr) {
        platform::Log::error("no slime material is called '" + std::string(name) + "'");
        return nullptr;
    }
    registerSlimeMaterials();
    // The name is passed on with any "Materials/" prefix still in place, since recipeOf shortened
    // only its own copy.
    return platform::MaterialLibrary::find(name);
}

platform::MaterialPtr finishedSlime(int scenenumber) {
    switch (scenenumber) {
    case 1:
        return slimeMaterial(kUnicornSlime);
    case 2:
        return slimeMaterial(kRainbowSlime);
    case 4:
        return slimeMaterial(kButterflySlime);
    // Number 3 lands here too, although it does have a loose-piece material.
    default:
        return slimeMaterial(kPlayerSlime);
    }
}

std::vector<platform::MaterialPtr> fractureMaterials() {
    std::vector<platform::MaterialPtr> out;
    for (int number = 1; number <= 4; ++number) {
        // Builds "slime fracture 1" and so on, which must match the table's names letter for
        // letter; a mismatch would put a null entry in the list, not shorten it.
        out.push_back(slimeMaterial(std::string(kFracturePrefix) + std::to_string(number)));
    }
    return out;
}

} // namespace slime::assets
