/*
 * Builds the workshop's materials from one constant table and hands them out by name. The first
 * call that needs a material turns every table row into a material object and keeps them all in a
 * map for the rest of the run. Lookup and registration both read that map, so they give out the
 * same objects, while the list of names comes straight from the table and builds nothing. A new
 * material needs a name constant in the header and a row here.
 */
#include "assets/workshop/WorkshopMaterials.h"

#include "platform/core/Log.h"

#include <map>
#include <string>

namespace slime::assets::workshop {

namespace {

using platform::Color;
using platform::MaterialPtr;
using platform::ShaderKind;

// The table's rows fill these fields by position, so reordering them would change what the numbers
// mean. The name is a view of a constant in the header, which lives as long as the program.
struct Recipe {
    std::string_view name;
    ShaderKind shader;
    Color color;
    // These three are read for Lit rows only; the zeros in Transparent and Unlit rows are never
    // passed on.
    float specular; // the lit shader's highlight strength, exponent and rim (GlRenderer's _Specular...)
    float shininess;
    float rim;
};

// Polish, lipstick and gems carry the one saturated accent of their object; plastics stay pastel.
constexpr Recipe kRecipes[] = {
    {mat::kGlass, ShaderKind::Transparent, {0.86f, 0.92f, 1.0f, 0.55f}, 0, 0, 0},
    {mat::kGlassShine, ShaderKind::Transparent, {1.0f, 1.0f, 1.0f, 0.70f}, 0, 0, 0},
    {mat::kShadow, ShaderKind::Transparent, {0.32f, 0.18f, 0.34f, 0.38f}, 0, 0, 0},
    {mat::kGold, ShaderKind::Lit, {1.0f, 0.78f, 0.32f, 1.0f}, 0.9f, 26.0f, 0.45f},
    {mat::kSteel, ShaderKind::Lit, {0.84f, 0.88f, 0.96f, 1.0f}, 1.0f, 48.0f, 0.35f},
    {mat::kPearl, ShaderKind::Lit, {0.99f, 0.95f, 0.97f, 1.0f}, 0.5f, 16.0f, 0.55f},
    {mat::kPearlPink, ShaderKind::Lit, {1.0f, 0.80f, 0.90f, 1.0f}, 0.5f, 16.0f, 0.55f},
    {mat::kPolishPink, ShaderKind::Lit, {0.98f, 0.22f, 0.58f, 1.0f}, 0.7f, 40.0f, 0.25f},
    {mat::kPolishGold, ShaderKind::Lit, {1.0f, 0.70f, 0.18f, 1.0f}, 0.8f, 40.0f, 0.3f},
    {mat::kPolishLilac, ShaderKind::Lit, {0.62f, 0.32f, 0.95f, 1.0f}, 0.7f, 40.0f, 0.25f},
    {mat::kPolishBlue, ShaderKind::Lit, {0.22f, 0.52f, 1.0f, 1.0f}, 0.7f, 40.0f, 0.25f},
    {mat::kLipstickRed, ShaderKind::Lit, {0.92f, 0.12f, 0.36f, 1.0f}, 0.6f, 30.0f, 0.2f},
    {mat::kLipstickCoral, ShaderKind::Lit, {1.0f, 0.42f, 0.40f, 1.0f}, 0.6f, 30.0f, 0.2f},
    {mat::kPink, ShaderKind::Lit, {1.0f, 0.70f, 0.84f, 1.0f}, 0.3f, 14.0f, 0.25f},
    {mat::kHotPink, ShaderKind::Lit, {1.0f, 0.38f, 0.66f, 1.0f}, 0.35f, 16.0f, 0.25f},
    {mat::kLilac, ShaderKind::Lit, {0.80f, 0.70f, 1.0f, 1.0f}, 0.3f, 14.0f, 0.25f},
    {mat::kMint, ShaderKind::Lit, {0.62f, 0.93f, 0.80f, 1.0f}, 0.3f, 14.0f, 0.25f},
    {mat::kSky, ShaderKind::Lit, {0.62f, 0.82f, 1.0f, 1.0f}, 0.3f, 14.0f, 0.25f},
    {mat::kButter, ShaderKind::Lit, {1.0f, 0.91f, 0.56f, 1.0f}, 0.3f, 14.0f, 0.25f},
    {mat::kPeach, ShaderKind::Lit, {1.0f, 0.78f, 0.66f, 1.0f}, 0.3f, 14.0f, 0.25f},
    {mat::kTeal, ShaderKind::Lit, {0.28f, 0.78f, 0.80f, 1.0f}, 0.5f, 20.0f, 0.35f},
    {mat::kWhite, ShaderKind::Lit, {0.99f, 0.97f, 0.98f, 1.0f}, 0.3f, 14.0f, 0.25f},
    {mat::kGemPink, ShaderKind::Lit, {1.0f, 0.40f, 0.72f, 1.0f}, 1.3f, 22.0f, 0.55f},
    {mat::kGemLilac, ShaderKind::Lit, {0.72f, 0.48f, 1.0f, 1.0f}, 1.3f, 22.0f, 0.55f},
    {mat::kGemSky, ShaderKind::Lit, {0.42f, 0.76f, 1.0f, 1.0f}, 1.3f, 22.0f, 0.55f},
    {mat::kGemMint, ShaderKind::Lit, {0.40f, 0.92f, 0.72f, 1.0f}, 1.3f, 22.0f, 0.55f},
    {mat::kWood, ShaderKind::Lit, {0.96f, 0.83f, 0.64f, 1.0f}, 0.12f, 10.0f, 0.1f},
    {mat::kCloth, ShaderKind::Lit, {0.96f, 0.72f, 0.84f, 1.0f}, 0.05f, 6.0f, 0.15f},
    {mat::kSkin, ShaderKind::Lit, {1.0f, 0.86f, 0.76f, 1.0f}, 0.25f, 12.0f, 0.3f},
    {mat::kUnicornCoat, ShaderKind::Lit, {1.0f, 0.96f, 0.99f, 1.0f}, 0.35f, 14.0f, 0.45f},
    {mat::kEye, ShaderKind::Lit, {0.24f, 0.12f, 0.30f, 1.0f}, 0.9f, 40.0f, 0.1f},
    {mat::kEyeShine, ShaderKind::Unlit, {1.0f, 1.0f, 1.0f, 1.0f}, 0, 0, 0},
    {mat::kBlush, ShaderKind::Lit, {1.0f, 0.62f, 0.76f, 1.0f}, 0.1f, 8.0f, 0.1f},
    {mat::kBristle, ShaderKind::Lit, {0.36f, 0.20f, 0.40f, 1.0f}, 0.3f, 14.0f, 0.1f},
};

// The comparator std::less<> lets find() take a string_view directly, without first building a
// std::string for each lookup.
const std::map<std::string, MaterialPtr, std::less<>>& library() {
    // A function-local static is initialised on the first call, once even if several threads
    // arrive together, and not at all in a run that never asks for a material.
    static const std::map<std::string, MaterialPtr, std::less<>> made = [] {
        std::map<std::string, MaterialPtr, std::less<>> out;
        for (const Recipe& r : kRecipes) {
            MaterialPtr m = platform::makeMaterial(std::string(r.name), r.shader, r.color);
            if (r.shader == ShaderKind::Lit) {
                m->setFloat("_Specular", r.specular);
                m->setFloat("_Shininess", r.shininess);
                m->setFloat("_Rim", r.rim);
            }
            // emplace() keeps the entry already there, so if two rows shared a name the earlier
            // one would win.
            out.emplace(std::string(r.name), std::move(m));
        }
        return out;
    }();
    return made;
}

} // namespace

// Looks the name up by exact, case-sensitive match: "workshop/gold" is found, while "gold" takes
// the logged fallback path.
MaterialPtr workshopMaterial(std::string_view name) {
    const auto& all = library();
    if (const auto it = all.find(name); it != all.end()) {
        return it->second;
    }
    platform::Log::error("unknown workshop material " + std::string(name));
    // The result of this find() is used without a check, so the row for kPink must stay in the
    // table.
    return all.find(mat::kPink)->second;
}

// The views point at the header's constants, so they stay valid after the vector is gone. They
// come in table order, glass first, whereas the map iterates alphabetically.
std::vector<std::string_view> workshopMaterialNames() {
    std::vector<std::string_view> names;
    for (const Recipe& r : kRecipes) {
        names.push_back(r.name);
    }
    return names;
}

// Calling this again adds the same material objects, as the map outlives whatever happens to
// MaterialLibrary.
void registerWorkshopMaterials() {
    for (const auto& [name, material] : library()) {
        platform::MaterialLibrary::add(material);
    }
}

} // namespace slime::assets::workshop
