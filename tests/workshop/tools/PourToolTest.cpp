// The eight pouring tools on the pouring stage, driven with real pointer events and the real `test`:
// where each tool goes for a hit, its drag clip, its pour timer ending in its own item end once, its way
// back to rest, and what happens off the slime. One table gives every class's values.

#include "ToolTestScene.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "workshop/tools/bottlemover.h"
#include "workshop/tools/capmover.h"
#include "workshop/tools/facewash2mover.h"
#include "workshop/tools/facewash3mover.h"
#include "workshop/tools/facewashmover.h"
#include "workshop/tools/mascaramover.h"
#include "workshop/tools/nailpolish3mover.h"
#include "workshop/tools/nailpolish4mover.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;
using tool_test::kSlimeTop;
using tool_test::kTableTop;

// The tools' stand: parent of every tool object, so local and world positions differ.
const Vector3 kStand{-1.0f, 0.3f, 2.0f};

struct Made {
    slime::PourTool* tool = nullptr;
    GameObject* object = nullptr;
};

// A tool object on the stand with its component, wired to `test` as the workshop wires it.
template <class T>
Made make(slime::test& controller, Ref<GameObject> T::*toolField, Ref<GameObject> slime::test::*testField) {
    GameObject* stand = GameObject::find("stand");
    if (stand == nullptr) {
        stand = GameObject::create("stand");
        stand->transform().setPosition(kStand);
    }
    GameObject* object = GameObject::create("tool", &stand->transform());
    object->transform().setLocalPosition({0.5f, 0.5f, 0.5f});
    // Its model's collider lies under the finger all the drag long; on "Ignore Raycast" it blocks no pick.
    object->setLayer(2);
    object->addComponent<platform::BoxCollider>()->setSize({0.2f, 0.5f, 0.2f});
    T* tool = object->addComponent<T>();
    tool->*toolField = object;
    tool->camera = &controller.gameObject();
    controller.*testField = object;
    return {tool, object};
}

// What a kind of tool is expected to do.
struct Expected {
    const char* clip;
    float pourSeconds;
    bool followsOverAnything;
    Vector3 offset;
    float zMin, zMax;
    Vector3 rest;
    float restSeconds;
};

const Expected kSpray{"spray", 5, true, {0.8f, 0.5f, 0.2f}, 3.18f, 4.0f, {1.85f, 1, 0.8f}, 1};
const Expected kGoldBrush{"nailpolish", 7, false, {0, 0.25f, 0.05f}, 3.5f, 4.05f, {-0.26f, 1, 0.14f}, 0};
const Expected kBrush{"nailpolish", 7, false, {0, 0.2f, 0.05f}, 3.5f, 4.05f, {-0.26f, 0.1f, 0.14f}, 0};
const Expected kWand{"nailpolish", 5, false, {0, 0.2f, 0.05f}, 3.5f, 4.05f, {0.02f, 0.28f, 0.8f}, 0};
const Expected kFaceWash{"paste", 5, false, {0, 0.4f, 0}, 3.5f, 4.05f, {0.142f, 1.128f, 0.944f}, 0};

struct ToolCase {
    const char* name;
    std::function<Made(slime::test&)> make;
    Expected expected;
};

void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

using slime::test;
const ToolCase kTools[] = {
    {"bottlemover", [](test& c) { return make(c, &slime::bottlemover::spraybottle, &test::spraybottle); }, kSpray},
    {"capmover", [](test& c) { return make(c, &slime::capmover::nailpolish2cap, &test::nailpolish2cap); }, kGoldBrush},
    {"nailpolish4mover",
     [](test& c) { return make(c, &slime::nailpolish4mover::nailpolish4cap, &test::nailpolishcap); }, kBrush},
    {"nailpolish3mover",
     [](test& c) { return make(c, &slime::nailpolish3mover::nailpolish3cap, &test::nailpolish3cap); }, kBrush},
    {"mascaramover", [](test& c) { return make(c, &slime::mascaramover::mascaracap, &test::mascaracap); }, kWand},
    {"facewashmover", [](test& c) { return make(c, &slime::facewashmover::facewash, &test::facewash); }, kFaceWash},
    {"facewash2mover", [](test& c) { return make(c, &slime::facewash2mover::facewash2, &test::facewash2); }, kFaceWash},
    {"facewash3mover", [](test& c) { return make(c, &slime::facewash3mover::facewash3, &test::facewash3); }, kFaceWash},
};

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PourTools : public tool_test::ToolTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    void SetUp() override {
        made = GetParam().make(*controller);
        frames(1);
    }
    /// Where the case's values put the tool for a hit at `p`.
    Vector3 expectedTarget(Vector3 p) const {
        const Expected& c = GetParam().expected;
        return {std::clamp(p.x, -1.92f, -0.839f) + c.offset.x, p.y + c.offset.y,
                std::clamp(p.z, c.zMin, c.zMax) + c.offset.z};
    }
    Made made;
};

TEST_P(PourTools, FollowTheFingerJustAboveTheSlimeInsideItsAreaAndPlayTheirClip) {
    const Expected& c = GetParam().expected;
    // Inside the area, and past each of its four sides (x = -3 is the far left of the slime).
    const Vector3 points[] = {{-1.5f, 0.2f, 3.9f}, {-3.0f, 0.2f, 3.3f}, {-0.7f, 0.2f, 4.35f}, {-1.2f, 0.2f, 3.6f}};
    press(points[0]);
    for (const Vector3& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.z);
        moveTo(p);
        const platform::RaycastHit hit = hitAt(p);
        ASSERT_EQ(hit.tag(), "slime1");
        expectNear(made.object->transform().position(), expectedTarget(hit.point));
        expectNear(made.tool->lastTarget(), expectedTarget(hit.point));
    }
    EXPECT_GE(eventCount(std::string("sound ") + c.clip), 1);
    EXPECT_TRUE(sound->efxSource->isPlaying());
}

TEST_P(PourTools, ATapOnTheSlimeStartsThePourThatCallsTheirItemEndOnceAfterItsTime) {
    const Expected& c = GetParam().expected;
    press();
    release();
    EXPECT_FALSE(made.tool->isActive());
    runFor(c.pourSeconds - 0.1);
    EXPECT_TRUE(made.tool->enabled());
    runFor(0.15);
    // The item end in `test` disables this very tool and sends its object away.
    EXPECT_FALSE(made.tool->enabled());
    EXPECT_TRUE(platform::Tween::isTweening(*made.object));

    // Enabled again and pouring again, it never starts a second timer.
    platform::Tween::killTarget(*made.object);
    made.tool->setEnabled(true);
    press();
    release();
    runFor(c.pourSeconds + 1);
    EXPECT_TRUE(made.tool->enabled());
}

TEST_P(PourTools, GoBackToRestWhenTheFingerLiftsAndStopTheDragSound) {
    const Expected& c = GetParam().expected;
    press();
    moveTo({-1.4f, 0.2f, 3.7f});
    release({-1.4f, 0.2f, 3.7f});
    if (c.restSeconds > 0) {
        runFor(c.restSeconds);
    }
    expectNear(made.object->transform().localPosition(), c.rest);
    EXPECT_FALSE(sound->efxSource->isPlaying());
    if (c.followsOverAnything) { // the spray bottle also turns and shrinks back to its stand pose
        EXPECT_LT(platform::Quaternion::angle(made.object->transform().rotation(),
                                              platform::Quaternion::euler(41.701f, 267.675f, 358.452f)),
                  0.01f);
        expectNear(made.object->transform().localScale(), {0.84f, 0.84f, 0.84f});
    }
}

TEST_P(PourTools, OffTheSlimeOnlyTheSprayBottleFollows) {
    const Expected& c = GetParam().expected;
    press();
    const Vector3 onSlime = made.object->transform().position();
    moveTo(kTableTop);
    moveTo(kTableTop + Vector3{0.3f, 0, 0.2f});
    const platform::RaycastHit hit = hitAt(kTableTop + Vector3{0.3f, 0, 0.2f});
    ASSERT_EQ(hit.tag(), "table");
    expectNear(made.object->transform().position(), c.followsOverAnything ? expectedTarget(hit.point) : onSlime);
}

TEST_P(PourTools, ADragThatNeverTouchesTheSlimeNeverPours) {
    const Expected& c = GetParam().expected;
    press(kTableTop);
    moveTo(kTableTop + Vector3{0.5f, 0, 0});
    release(kTableTop + Vector3{0.5f, 0, 0});
    runFor(c.pourSeconds + 1);
    EXPECT_TRUE(made.tool->isActive());
    EXPECT_TRUE(made.tool->enabled());
}

INSTANTIATE_TEST_SUITE_P(EveryTool, PourTools, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

class PourToolScene : public tool_test::ToolTest {};

TEST_F(PourToolScene, MissingSceneReferencesWriteAnErrorLineAndSkipTheirStep) {
    // A brush whose object and camera were never filled in, and a camera without `test`.
    auto* brush = GameObject::create("brush")->addComponent<slime::capmover>();
    auto* wand = GameObject::create("wand")->addComponent<slime::mascaramover>();
    wand->mascaracap = &wand->gameObject();
    wand->camera = GameObject::create("camera without test");
    frames(1);
    press();
    release();
    EXPECT_GE(errorCount("Missing reference: capmover.nailpolish2cap"), 1);
    runFor(7.1);
    EXPECT_EQ(errorCount("Missing reference: capmover.camera"), 1);
    EXPECT_EQ(errorCount("mascaramover.camera (camera without test) lacks the component"), 1);
    EXPECT_TRUE(brush->enabled());
    EXPECT_TRUE(wand->enabled());
}

} // namespace
