// Every workshop model: each part's mesh a sound solid with its materials, triangle budgets per
// family, standing models on the table with a shadow, lids and caps objects of their own, the boxes'
// pieces as many as asked on one shared mesh, and the material library.

#include "assets/workshop/MeshChecks.h"

#include "assets/workshop/WorkshopMaterials.h"
#include "assets/workshop/WorkshopModels.h"
#include "support/EngineFixture.h"

#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using namespace slime::assets::workshop;

// The ceiling for one whole model of the family, with all its parts counted together. A family
// with no case here gets 0, so a model of it with even one triangle fails the check until a budget
// is added.
int budget(ModelFamily family) {
    switch (family) {
    case ModelFamily::Piece:
        return 300;
    case ModelFamily::Bottle:
        return 4000;
    case ModelFamily::Box:
        // The pans come to 80 x 108 = 8640 triangles, which leaves 3360 for the rest of the kit.
        return 12000; // a kit with 80 pans of 108 triangles
    case ModelFamily::Figure:
        return 12000;
    case ModelFamily::Dressing:
        return 3000;
    }
    return 0;
}

TEST(WorkshopModels, EveryPartIsASoundSolidWithAMaterialPerSubMesh) {
    // Meshes already inspected, keyed by address. The set lives outside the loop over entries, so
    // a mesh shared between two models is also inspected only once.
    std::set<const platform::Mesh*> checked;
    for (const CatalogueEntry& entry : workshopCatalogue()) {
        SCOPED_TRACE(entry.prefab.name);
        for (const PrefabPart& part : entry.prefab.parts) {
            if (!part.mesh) {
                continue;
            }
            // More materials than sub-meshes are allowed, fewer are not. The assertion ends the
            // whole test, so the entries after a failing one go unchecked.
            ASSERT_GE(part.materials.size(), static_cast<std::size_t>(part.mesh->subMeshCount())) << part.name;
            for (const auto& m : part.materials) {
                EXPECT_NE(m, nullptr) << part.name;
            }
            // This skip comes after the material checks, so shadows and repeated meshes still have
            // their materials looked at. A false `second` from insert means the address was in the
            // set before.
            if (part.name == "shadow" || !checked.insert(part.mesh.get()).second) {
                continue; // the shadow is a flat patch; shared meshes are checked once
            }
            const workshop_test::MeshReport report = workshop_test::inspect(*part.mesh);
            EXPECT_TRUE(workshop_test::isSoundSolid(report)) << part.name << ": " << report.summary();
        }
        EXPECT_LE(entry.prefab.triangleCount(), budget(entry.family));
    }
}

TEST(WorkshopModels, StandingModelsRestOnTheTableWithAShadowUnderThemAtTheirDocumentedHeight) {
    // The heights the family headers give, so scene builders can scale by them.
    const std::map<std::string, float> documented = {
        {"nailpolish", 0.48f}, {"mascara", 0.42f},    {"spraybottle", 0.42f}, {"facewash", 0.40f},
        {"lipstick", 0.36f},   {"heartbox", 0.3f},    {"starbox", 0.3f},      {"unicornbox", 0.48f},
        {"makeupkit", 0.165f}, {"foundation", 0.14f}, {"squarebox", 0.3f},    {"unicorn", 1.26f},
        {"mermaidtail", 0.8f}, {"needle", 0.5f},      {"knife", 0.5f},        {"leftside", 0.38f}};
    for (const CatalogueEntry& entry : workshopCatalogue()) {
        SCOPED_TRACE(entry.prefab.name);
        const platform::Bounds box = entry.prefab.bounds();
        // Even a model with no documented height must be more than 0.02 high, which catches an
        // empty or flattened prefab.
        EXPECT_GT(box.size().y, 0.02f);
        if (const auto it = documented.find(entry.prefab.name); it != documented.end()) {
            // The tolerance applies in both directions: a needle documented at 0.5 passes from
            // 0.47 to 0.53.
            const platform::Vector3 size = box.size();
            // The knife lies along x; everything else stands.
            EXPECT_NEAR(entry.prefab.name == "knife" ? size.x : size.y, it->second, 0.03f);
        }
        // The height checks above hold for the whole catalogue; those below make sense only for a
        // model that stands.
        if (!entry.standsOnTable) {
            continue;
        }
        EXPECT_NEAR(box.min().y, 0.0f, 0.012f) << "stands on y 0";
        EXPECT_LT(std::abs(box.center.x), 0.15f) << "centred";
        // find gives an index, negative when there is no such part. The assertion must come before
        // the cast below, since a negative number cast to size_t would become a huge index.
        const int shadow = entry.prefab.find("shadow");
        ASSERT_GE(shadow, 0);
        const PrefabPart& s = entry.prefab.parts[static_cast<std::size_t>(shadow)];
        // The slack of 0.1 lets the shadow fall a little short of the bounds. For a model 1.1
        // wide, scale.x must exceed 0.5 * (1.1 - 0.1) = 0.5.
        EXPECT_GT(s.scale.x, 0.5f * (box.size().x - 0.1f)) << "the shadow spans the footprint";
    }
}

// Tests that call instantiate need the engine fixture; the others read prefab data and use plain
// TEST. The suite needs a name of its own because GoogleTest does not let TEST and TEST_F share
// one.
class WorkshopModelObjects : public testing_support::EngineTest {};

TEST_F(WorkshopModelObjects, LidsAndCapsAreObjectsOfTheirOwnThatLiftOffAlone) {
    struct Case {
        Prefab prefab;
        const char* closure;
        const char* child; // a part that must ride along with the closure, or nullptr
    };
    // Child paths start at the closure, not at the root, and a slash steps down a level: the
    // bristles hang from the wand, which hangs from the cap.
    const Case cases[] = {{nailPolish(0), "cap", "brush"}, {mascara(), "cap", "wand/bristles"},
                          {faceWash(1), "cap", "flip"},    {lipstick(0), "cap", nullptr},
                          {heartBox(), "lid", "ornament"}, {starBox(), "lid", "ornament"},
                          {unicornBox(), "lid", "horn"},   {makeupKit(2), "lid", nullptr},
                          {foundation(1), "lid", "ring"},  {squareBox(), "lid", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab.name);
        // Each case searches only below its own root, so the models left standing by earlier
        // cases, with their own "body" and "lid", are not found by mistake.
        platform::GameObject* root = instantiate(c.prefab);
        platform::Transform* closure = root->transform().find(c.closure);
        platform::Transform* body = root->transform().find("body");
        ASSERT_NE(closure, nullptr);
        ASSERT_NE(body, nullptr);
        // The closure has to hang directly from the root, beside the body, so that a game can move
        // either without the other.
        EXPECT_EQ(closure->parent(), &root->transform());
        EXPECT_NE(closure->gameObject().getComponent<platform::MeshRenderer>(), nullptr);
        // The world position is taken before the lift, so that the comparison afterwards shows any
        // movement passed on to the body.
        const platform::Vector3 bodyAt = body->position();
        closure->setLocalPosition(closure->localPosition() + platform::Vector3{0.0f, 1.0f, 0.0f});
        EXPECT_EQ(body->position(), bodyAt) << "the body stays";
        if (c.child != nullptr) {
            platform::Transform* child = closure->find(c.child);
            ASSERT_NE(child, nullptr) << c.child;
            // The lift is 1 and the bound 0.5, so a child carried the full way passes if it began
            // anywhere above -0.5.
            EXPECT_GT(child->position().y, 0.5f) << "rides with the closure";
        }
    }
}

TEST(WorkshopModels, BoxesHoldAsManyPiecesAsAskedOnOneSharedMesh) {
    struct Case {
        Prefab prefab;
        // The first word of the piece names; a space and something to tell the pieces apart follow
        // it.
        const char* word;
        int count;
    };
    const Case cases[] = {{heartBox(20), "gem", 20},      {starBox(28), "gem", 28},        {unicornBox(12), "star", 12},
                          {makeupKit(0, 80), "cube", 80}, {foundation(0, 30), "cube", 30}, {squareBox(36), "cube", 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab.name);
        std::set<const platform::Mesh*> meshes;
        std::set<std::string> names;
        for (const PrefabPart& part : c.prefab.parts) {
            // The added space keeps out parts that merely begin with the same letters: "star 3"
            // would count for "star", a part named "starlight" would not.
            if (part.name.starts_with(std::string(c.word) + " ")) {
                meshes.insert(part.mesh.get());
                // Names go into a set, so two pieces with the same name count once and the total
                // falls short. The count therefore also proves that the names are unique.
                names.insert(part.name);
            }
        }
        EXPECT_EQ(static_cast<int>(names.size()), c.count);
        EXPECT_EQ(meshes.size(), 1U) << "pieces share their mesh";
    }
}

TEST(WorkshopModels, MaterialsHaveStableNamesAndUnknownOnesFallBack) {
    // The library is static and may hold materials already. Emptying it first means that the
    // lookups below find only what the registration puts there, and the clear at the end leaves
    // nothing behind.
    platform::MaterialLibrary::clear();
    registerWorkshopMaterials();
    for (const std::string_view name : workshopMaterialNames()) {
        EXPECT_EQ(platform::MaterialLibrary::find(name), workshopMaterial(name)) << name;
    }
    EXPECT_EQ(workshopMaterial(mat::kGlass)->shader(), platform::ShaderKind::Transparent);
    EXPECT_LT(workshopMaterial(mat::kGlass)->color().a, 1.0f) << "glass is a little transparent";
    // Cleared so that the line looked for below can only come from the lookup of the unknown name.
    platform::Log::clear();
    EXPECT_EQ(workshopMaterial("workshop/no-such"), workshopMaterial(mat::kPink));
    EXPECT_TRUE(platform::Log::hasLine("unknown workshop material workshop/no-such"));
    platform::MaterialLibrary::clear();
}

TEST_F(WorkshopModelObjects, APartShortOfMaterialsStillAppearsAndSaysSo) {
    // A shelf mesh has two sub-meshes; give it one material.
    Prefab shelfWithOne = shelf(0);
    // The prefab is a local value, so cutting its list is confined to this test. The first part is
    // the board, the one named in the expected log line.
    shelfWithOne.parts.front().materials.resize(1);
    platform::Log::clear();
    platform::GameObject* root = instantiate(shelfWithOne);
    ASSERT_NE(root->transform().find("board"), nullptr);
    // Too few materials must not cost the part its renderer: it is still built, and the shortage
    // goes to the log.
    EXPECT_NE(root->transform().find("board")->gameObject().getComponent<platform::MeshRenderer>(), nullptr);
    EXPECT_TRUE(platform::Log::hasLine("prefab leftside: part board lacks materials for its sub-meshes"));
}

TEST_F(WorkshopModelObjects, InstancesShareMeshesAndMaterialsAndKeepThePrefabsLayout) {
    const Prefab bottle = nailPolish(2);
    platform::GameObject* a = instantiate(bottle);
    // The second argument is the parent, so b becomes a child of a.
    platform::GameObject* b = instantiate(bottle, &a->transform());
    EXPECT_EQ(b->transform().parent(), &a->transform());
    // The path must exist and lead to an object with a MeshFilter, as neither result is checked
    // before use.
    const auto meshOf = [](platform::GameObject* root, const char* path) {
        return root->transform().find(path)->gameObject().getComponent<platform::MeshFilter>()->sharedMesh();
    };
    EXPECT_EQ(meshOf(a, "body"), meshOf(b, "body"));
    EXPECT_EQ(meshOf(a, "cap/brush"), meshOf(b, "cap/brush"));
    const PrefabPart& cap = bottle.parts[static_cast<std::size_t>(bottle.find("cap"))];
    EXPECT_EQ(a->transform().find("cap")->localPosition(), cap.position);
    // Only direct children count, so the brush under the cap is left out. The count is taken on b
    // because a has b itself as one more child.
    EXPECT_EQ(b->transform().childCount(), 5) << "body, polish, shine, cap, shadow";
}

} // namespace
