// The rainbow and butterfly workshop scenes as built: seventeen items to pick, every box holding at least
// the pieces its end count asks for (a box that holds fewer can never end, and the final stage never
// opens), each tool on its object with its own class, and the butterfly's second slime.

#include "support/EngineFixture.h"

#include "activities/MeshDeformer.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Animator.h"
#include "scenes/ButterflyWorkshop.h"
#include "scenes/RainbowWorkshop.h"
#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/Mermaidscenecontroller1.h"
#include "workshop/props/Mermaid_needleController.h"
#include "workshop/tools/PourTool.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using platform::GameObject;
using slime::WorkshopController;

// One workshop to run the tests on. The controller is fetched through a function because
// getComponent needs the concrete class at compile time, while the tests work through the shared
// WorkshopController base.
struct Case {
    const char* name;
    void (*build)(platform::Scene&);
    std::function<WorkshopController*(GameObject&)> controller;
    /// The square box's cubes left in it at its end.
    int squareBoxLeft;
};

// GoogleTest finds this by overload lookup and prints the name when a case fails, in place of the
// struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The two workshops end the square box differently: one cube may stay behind in the rainbow one,
// twenty in the butterfly one.
const Case kCases[] = {
    {"rainbow", slime::buildRainbowWorkshop,
     [](GameObject& o) -> WorkshopController* { return o.getComponent<slime::Mermaidscenecontroller1>(); }, 1},
    {"butterfly", slime::buildButterflyWorkshop,
     [](GameObject& o) -> WorkshopController* { return o.getComponent<slime::Butterflysceneconrtoller>(); }, 20},
};

class VariantWorkshopScenes : public testing_support::EngineTest, public ::testing::WithParamInterface<Case> {
protected:
    // The scene is built and its controller found before a test body starts. A failed ASSERT here
    // makes GoogleTest skip the body, so the tests may use game without a null check.
    void SetUp() override {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.setSceneTable({{"workshop", GetParam().build}});
        engine.requestSceneLoad(0);
        frames(1);
        GameObject* camera = GameObject::find("Main Camera");
        ASSERT_NE(camera, nullptr);
        game = GetParam().controller(*camera);
        ASSERT_NE(game, nullptr);
    }
    platform::PhysicsWorld physics;
    WorkshopController* game = nullptr;
};

TEST_P(VariantWorkshopScenes, HoldSeventeenItemsAndEnoughPiecesForEveryEndCount) {
    const slime::WorkshopVariant& v = game->variant();
    // The shelves wait hidden for the second half; what they hold counts.
    game->leftside->setActive(true);
    // Both shelves must be active before the count below, because activeInHierarchy is false for a
    // model under a hidden parent.
    game->rightside->setActive(true);
    int pickable = 0;
    for (const auto& model : game->Models) {
        ASSERT_TRUE(model);
        pickable += model->activeInHierarchy();
    }
    // The final stage waits for this many items, so the number that can be picked has to match it
    // exactly.
    EXPECT_EQ(pickable, v.finalAt);
    int pours = 0;
    for (const auto& row : v.pourRows) {
        // Each row holds a pointer to a member of the controller, so one table can name the items
        // of either workshop. An item that is null or inactive adds nothing to the count.
        const GameObject* item = (game->*row.item).get();
        pours += item != nullptr && item->activeInHierarchy();
    }
    EXPECT_EQ(pours, v.secondHalfAt);
    for (const auto& row : v.pieceRows) {
        const auto& pieces = game->*row.pieces;
        // The first piece stands for the whole box: an empty list or an inactive first piece means
        // this workshop does not use the box, and its end count is not checked.
        const GameObject* first = pieces.empty() ? nullptr : pieces.front().get();
        if (first == nullptr || !first->activeInHierarchy()) {
            continue; // the box the workshop leaves out
        }
        const int size = static_cast<int>(pieces.size());
        // The end count is worked out from the row and the number of pieces really in the box. It
        // must lie between 1 and that size: above it the box could not be finished.
        const int end = slime::workshop_rows::endCount(row, size);
        SCOPED_TRACE(std::string(row.tag));
        EXPECT_GE(end, 1);
        EXPECT_LE(end, size);
        for (const auto& piece : pieces) {
            EXPECT_EQ(piece->tag(), row.tag);
        }
    }
    // This relies on the square box being the last of the piece rows, so a row added after it
    // would break the check. If the box held 50 cubes and ended at 30, for example, 20 would be
    // left.
    EXPECT_EQ(static_cast<int>(game->squareboxcubes.size()) -
                  slime::workshop_rows::endCount(v.pieceRows.back(), static_cast<int>(game->squareboxcubes.size())),
              GetParam().squareBoxLeft);
}

TEST_P(VariantWorkshopScenes, GiveTheNeedleAndTheKnifeTheirStatesAndEveryToolItsObject) {
    const slime::WorkshopVariant& v = game->variant();
    auto* needle = game->needle->getComponent<platform::Animator>();
    // The state names come from the variant and the states from the scene's animator, so a name
    // changed on one side alone fails here.
    EXPECT_TRUE(needle->hasState(v.needleIn));
    EXPECT_TRUE(needle->hasState(v.needleBack));
    EXPECT_NE(game->needle->getComponent<slime::Mermaid_needleController>(), nullptr);
    auto* knife = game->knife->getComponent<platform::Animator>();
    for (const auto& row : v.lipstickRows) {
        EXPECT_TRUE(knife->hasState(row.knifeState)) << row.knifeState;
    }
    for (const auto& row : v.pourRows) {
        const GameObject* item = (game->*row.item).get();
        if (item == nullptr || !item->activeInHierarchy()) {
            continue;
        }
        // Passing true includes inactive children, so a second tool hidden under the item would be
        // counted too.
        const auto tools = item->getComponentsInChildren<slime::PourTool>(true);
        ASSERT_EQ(tools.size(), 1U) << row.tag;
        // A tool starts switched off, and its values must name this workshop's controller, which
        // catches a tool set up with the other variant's values.
        EXPECT_FALSE(tools.front()->enabled());
        EXPECT_EQ(tools.front()->values().controllerName, v.name) << row.tag;
    }
}

// The case name becomes the end of the test name, so it may hold only letters, digits and
// underscores. GoogleTest also applies this to the TEST_P that follows it.
INSTANTIATE_TEST_SUITE_P(BothWorkshops, VariantWorkshopScenes, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(VariantWorkshopScenes, OnlyTheButterflyWorkshopLaysASecondSlimeThatWaitsForTheFinalStage) {
    // The cast gives null for the rainbow controller, and that run then checks that no second
    // slime exists.
    auto* butterfly = dynamic_cast<slime::Butterflysceneconrtoller*>(game);
    if (butterfly == nullptr) {
        EXPECT_EQ(GameObject::find("slime2"), nullptr);
        return;
    }
    GameObject* second = butterfly->slime2.get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name(), "slime2");
    EXPECT_EQ(second->tag(), "Untagged");
    ASSERT_NE(second->getComponent<slime::MeshDeformer>(), nullptr);
    // The deformer is present but disabled, so the second slime does not respond while the first
    // is still in use.
    EXPECT_FALSE(second->getComponent<slime::MeshDeformer>()->enabled());
    EXPECT_NE(butterfly->oncomplete2, nullptr);
    EXPECT_NE(butterfly->AdPAnel.get(), nullptr);
}

} // namespace
