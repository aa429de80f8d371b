// The rainbow and butterfly workshops' pouring tools on the small pouring stage, with all three workshop
// controllers on its camera: each tool follows by its own numbers, rests at its own pose, and reports its
// end to its own workshop's controller only.

#include "ToolTestScene.h"

#include "platform/tween/Tween.h"
#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/Mermaidscenecontroller1.h"
#include "workshop/tools/ButterflyBottleMover.h"
#include "workshop/tools/ButterflyCapMover.h"
#include "workshop/tools/ButterflyFaceWash1Mover.h"
#include "workshop/tools/ButterflyFacewash3mover.h"
#include "workshop/tools/ButterflyNailPolish3Mover.h"
#include "workshop/tools/ButterflyNailpolish4Mover.h"
#include "workshop/tools/Butterflyfacewash2Mover.h"
#include "workshop/tools/Mermaidbottlemover1.h"
#include "workshop/tools/Mermaidcapmover1.h"
#include "workshop/tools/Mermaidfacewash2mover1.h"
#include "workshop/tools/Mermaidfacewash3moverr.h"
#include "workshop/tools/Mermaidfacewashmover1.h"
#include "workshop/tools/Mermaidmascaramover1.h"
#include "workshop/tools/Mermaidnailpolish3mover1.h"
#include "workshop/tools/Mermaidnailpolish4mover1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;
using slime::Butterflysceneconrtoller;
using slime::Mermaidscenecontroller1;
using slime::WorkshopController;
using tool_test::kSlimeTop;

// Every parameterised case gets both controllers, though its row uses just one. They sit on the
// same camera object, so a tool has to pick its own controller from among its neighbours there.
struct Controllers {
    Mermaidscenecontroller1* rainbow;
    Butterflysceneconrtoller* butterfly;
};

// The tool is held as the base PourTool, so the test bodies can read the target and the enabled
// state without knowing which class a row built. Neither pointer is freed here.
struct Made {
    slime::PourTool* tool = nullptr;
    GameObject* object = nullptr;
};

// A tool object on a stand, wired to its workshop's controller only.
template <class T, class C>
Made make(C& controller, Ref<GameObject> T::*toolField, Ref<GameObject> WorkshopController::*controllerField) {
    GameObject* stand = GameObject::create("stand");
    // The stand is off the origin, so local and world poses differ and a rest pose set in the
    // wrong space shows up. A rest of (0.142, 1.128, 0.944) under this stand is (-0.858, 1.428,
    // 2.944) in the world.
    stand->transform().setPosition({-1.0f, 0.3f, 2.0f});
    GameObject* object = GameObject::create("tool", &stand->transform());
    // T is deduced from the tool's field pointer, so the member named in a row also chooses the
    // component to create. That member must be declared in the tool class itself: a pointer to an
    // inherited member has the base's type and would create the base instead.
    T* tool = object->addComponent<T>();
    tool->*toolField = object;
    tool->camera = &controller.gameObject();
    controller.*controllerField = object;
    return {tool, object};
}

// The limits apply to the hit point before the offset is added, so the target itself may lie
// outside them. `rest` is local to the tool's parent.
struct Expected {
    const char* clip;
    float pourSeconds;
    bool followsOverAnything;
    Vector3 offset;
    float xMin, xMax, zMin, zMax;
    Vector3 rest;
};

// `make` is stored rather than run, because the table is built before any fixture exists. SetUp
// calls it once the controllers are on the camera.
struct ToolCase {
    const char* name;
    std::function<Made(Controllers)> make;
    Expected expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToolCase. Failures then show the row's name instead of a dump of its bytes.
void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

using W = WorkshopController;
using namespace slime;

// The x limits shared by all the rainbow rows; the butterfly rows carry their own, wider ones.
constexpr float kX0 = -1.92f, kX1 = -0.839f;
// The field names of tool and controller need not match: both nailpolish4cap tools go into the
// controller's `nailpolishcap`. A new row needs both pointers right, or the tool's end reaches a
// controller that does not hold it.
const ToolCase kTools[] = {
    {"Mermaidbottlemover1",
     [](Controllers c) { return make(*c.rainbow, &Mermaidbottlemover1::spraybottle, &W::spraybottle); },
     {"spray", 5, true, {0.8f, 0.5f, 0.2f}, kX0, kX1, 3.18f, 4.0f, {1.85f, 1, 0.8f}}},
    {"Mermaidcapmover1",
     [](Controllers c) { return make(*c.rainbow, &Mermaidcapmover1::nailpolish2cap, &W::nailpolish2cap); },
     {"nailpolish", 7, false, {0, 0.25f, 0.05f}, kX0, kX1, 3.5f, 4.05f, {-0.26f, -0.02f, 0.14f}}},
    {"Mermaidnailpolish3mover1",
     [](Controllers c) { return make(*c.rainbow, &Mermaidnailpolish3mover1::nailpolish3cap, &W::nailpolish3cap); },
     {"nailpolish", 7, false, {0, 0.4f, 0.05f}, kX0, kX1, 3.5f, 4.05f, {-0.26f, -0.15f, 0.14f}}},
    {"Mermaidnailpolish4mover1",
     [](Controllers c) { return make(*c.rainbow, &Mermaidnailpolish4mover1::nailpolish4cap, &W::nailpolishcap); },
     {"nailpolish", 7, false, {0, 0.3f, 0.05f}, kX0, kX1, 3.5f, 4.05f, {-0.26f, 0.1f, 0.14f}}},
    {"Mermaidmascaramover1",
     [](Controllers c) { return make(*c.rainbow, &Mermaidmascaramover1::mascaracap, &W::mascaracap); },
     {"nailpolish", 5, false, {0, 0.2f, 0.05f}, kX0, kX1, 3.5f, 4.05f, {0.02f, 0.28f, 0.8f}}},
    {"Mermaidfacewashmover1",
     [](Controllers c) { return make(*c.rainbow, &Mermaidfacewashmover1::facewash, &W::facewash); },
     {"paste", 5, false, {0, 0.4f, 0}, kX0, kX1, 3.5f, 4.05f, {0.142f, 1.128f, 0.944f}}},
    {"Mermaidfacewash2mover1",
     [](Controllers c) { return make(*c.rainbow, &Mermaidfacewash2mover1::facewash2, &W::facewash2); },
     {"paste", 5, false, {0, 0.4f, 0}, kX0, kX1, 3.5f, 4.05f, {0.142f, 1.128f, 0.944f}}},
    {"Mermaidfacewash3moverr",
     [](Controllers c) { return make(*c.rainbow, &Mermaidfacewash3moverr::facewash3, &W::facewash3); },
     {"paste", 5, false, {0, 0.4f, 0}, kX0, kX1, 3.5f, 4.05f, {0.142f, 1.128f, 0.944f}}},
    {"ButterflyBottleMover",
     [](Controllers c) { return make(*c.butterfly, &ButterflyBottleMover::spraybottle, &W::spraybottle); },
     {"spray", 5, true, {0.5f, 0.5f, 0.15f}, -2.92f, 0.839f, 1.38f, 4.3f, {2.31f, 1.49f, 1.628f}}},
    {"ButterflyCapMover",
     [](Controllers c) { return make(*c.butterfly, &ButterflyCapMover::nailpolish2cap, &W::nailpolish2cap); },
     {"nailpolish", 7, false, {0, 0.5f, 0.05f}, -3.92f, 1.839f, 2.18f, 5.0f, {0, 0, 0}}},
    {"ButterflyNailPolish3Mover",
     [](Controllers c) { return make(*c.butterfly, &ButterflyNailPolish3Mover::nailpolish3cap, &W::nailpolish3cap); },
     {"nailpolish", 7, false, {0, 0.2f, 0.05f}, -3.92f, 1.839f, 2.18f, 5.0f, {0, 0, 0}}},
    {"ButterflyNailpolish4Mover",
     [](Controllers c) { return make(*c.butterfly, &ButterflyNailpolish4Mover::nailpolish4cap, &W::nailpolishcap); },
     {"nailpolish", 7, false, {0, 0.3f, 0.05f}, -3.92f, 1.839f, 2.18f, 5.0f, {0, 0, 0}}},
    {"ButterflyFaceWash1Mover",
     [](Controllers c) { return make(*c.butterfly, &ButterflyFaceWash1Mover::facewash, &W::facewash); },
     {"paste", 5, false, {0, 0.4f, 0}, -4.92f, 2.839f, 3.18f, 6.0f, {0.142f, 0.9f, 0.944f}}},
    {"Butterflyfacewash2Mover",
     [](Controllers c) { return make(*c.butterfly, &Butterflyfacewash2Mover::facewash2, &W::facewash2); },
     {"paste", 5, false, {0, 0.4f, 0}, -4.92f, 2.839f, 3.18f, 6.0f, {0.142f, 0.9f, 0.944f}}},
    {"ButterflyFacewash3mover",
     [](Controllers c) { return make(*c.butterfly, &ButterflyFacewash3mover::facewash3, &W::facewash3); },
     {"paste", 5, false, {0, 0.4f, 0}, -4.92f, 2.839f, 3.18f, 6.0f, {0.142f, 0.9f, 0.944f}}},
};

// The tolerance is absolute and per axis, so a failure names the axis that is off.
void expectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class VariantTools : public tool_test::ToolTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    // The controllers must exist before the row's make runs, since it dereferences one of them.
    // All the wiring is done before the first frame, so no component runs a frame half set up.
    void SetUp() override {
        GameObject& cam = controller->gameObject();
        controllers = {cam.addComponent<Mermaidscenecontroller1>(), cam.addComponent<Butterflysceneconrtoller>()};
        controllers.rainbow->maincamera = &cam;
        controllers.butterfly->maincamera = &cam;
        made = GetParam().make(controllers);
        frames(1);
    }
    Controllers controllers{};
    Made made;
};

TEST_P(VariantTools, FollowByTheirOwnAreaAndOffsetAndRestAtTheirOwnPose) {
    const Expected& c = GetParam().expected;
    // Inside the slime, past its near and far sides, and at its far left and right.
    const Vector3 points[] = {{-1.5f, 0.2f, 3.9f}, {-3.1f, 0.2f, 3.3f}, {-0.7f, 0.2f, 4.35f}, {-1.2f, 0.2f, 3.25f}};
    // The press comes once, before the loop, so all four points belong to a single drag.
    press(points[0]);
    for (const Vector3& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << ", " << p.z);
        moveTo(p);
        const platform::RaycastHit hit = hitAt(p);
        // Stops the test here if the ray meets anything but the slime, since the expected target
        // is worked out from this hit.
        ASSERT_EQ(hit.tag(), "slime1");
        // With the rainbow bottle, a hit at x -3.1, z 3.3 has x raised to -1.92 and z left alone,
        // which gives a target of x -1.12, z 3.5 after the offset. In the widest butterfly ranges
        // the same hit is not limited at all.
        const Vector3 expected{std::clamp(hit.point.x, c.xMin, c.xMax) + c.offset.x, hit.point.y + c.offset.y,
                               std::clamp(hit.point.z, c.zMin, c.zMax) + c.offset.z};
        expectNear(made.tool->lastTarget(), expected);
    }
    EXPECT_GE(eventCount(std::string("sound ") + c.clip), 1);
    release(points[3]);
    // The spray bottles get a second to reach their rest pose; the other tools must be there
    // almost at once. Both waits are well short of the 5 or 7 s pour, whose end would send the
    // tool away.
    runFor(c.followsOverAnything ? 1.0 : 0.05);
    expectNear(made.object->transform().localPosition(), c.rest);
}

TEST_P(VariantTools, ReportTheirEndToTheirOwnWorkshopsController) {
    const Expected& c = GetParam().expected;
    press();
    release();
    // Just past the end of the pour: 5.1 or 7.1 s. The margin is kept small because the tween
    // checked below must still be running.
    runFor(c.pourSeconds + 0.1);
    // The own controller's end switches the tool off and sends it away (the stage has none of the
    // item's other objects, which its end names); `test`, which has no field for it, is never asked.
    EXPECT_FALSE(made.tool->enabled());
    EXPECT_TRUE(platform::Tween::isTweening(*made.object));
    EXPECT_EQ(errorCount("Missing reference: test."), 0);
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryVariantTool, VariantTools, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

// A fixture of its own, because the SetUp of VariantTools always adds the rainbow controller,
// which must be absent here.
class RainbowMascaraInTheButterflyWorkshop : public tool_test::ToolTest {};

TEST_F(RainbowMascaraInTheButterflyWorkshop, FindsNoControllerOfItsOwnAndSaysSoOnce) {
    // The camera object is fetched first, because `controller` must not be used once it is
    // destroyed. Only that component goes; the object stays and carries the butterfly controller.
    GameObject& cam = controller->gameObject();
    auto* butterfly = cam.addComponent<Butterflysceneconrtoller>();
    butterfly->maincamera = &cam;
    // The rainbow wand reports to the rainbow controller alone, which this camera lacks (so `test`
    // must not stand in for it either).
    platform::destroy(controller);
    frames(1);
    const Made wand = make(*butterfly, &Mermaidmascaramover1::mascaracap, &W::mascaracap);
    frames(1);
    press();
    release();
    // The mascara row's 5 s pour plus the same small margin.
    runFor(5.1);
    // The controller's end is what switches a tool off, so a wand without its controller stays
    // enabled.
    EXPECT_TRUE(wand.tool->enabled());
    // Exactly one message is expected, although more than one frame may run after the pour has
    // ended.
    EXPECT_EQ(errorCount("Mermaidmascaramover1.camera (Main Camera) lacks the component Mermaidscenecontroller1"), 1);
}

} // namespace
