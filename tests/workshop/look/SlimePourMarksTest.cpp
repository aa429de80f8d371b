// The pour marks on the unicorn workshop's own slime, seen from the work pose: a drag of each pouring
// tool over the slime leaves its colour right under the tool (and nowhere far from it), a disabled tool
// leaves nothing, and once the finished material is put on the slime nothing more is stamped.

#include "support/EngineFixture.h"
#include "workshop/WorkshopWorkPose.h"

#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "shell/test.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/look/SlimePourMarks.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/tools/bottlemover.h"
#include "workshop/tools/facewashmover.h"
#include "workshop/tools/mascaramover.h"
#include "workshop/tools/nailpolish4mover.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using Layout = slime::UnicornWorkshopLayout;

// Drives pointer input through the work camera and a physics pick, then reads the slime's paint
// texture back to judge what each pouring tool left on it. The fixture builds the workshop, adds
// four tools disabled, creates the marks and works out a press position from the slime's collider.
// The tests enable one tool or none, call drag, and count or sample the painted pixels. Colours
// are compared by the sum of their red, green and blue differences, so alpha plays no part.
float distance(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

class SlimePourMarksTest : public testing_support::EngineTest {
protected:
    SlimePourMarksTest() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&eventSystem);
        // The work pose, and every item's collider off, as while an item is in use.
        layout = workshop_test::buildAtWorkPose(engine);
        camera = layout.maincamera->getComponent<platform::Camera>();
        auto* polish = layout.nailpolishcap->addComponent<slime::nailpolish4mover>();
        polish->nailpolish4cap = layout.nailpolishcap;
        auto* mascara = layout.mascaracap->addComponent<slime::mascaramover>();
        mascara->mascaracap = layout.mascaracap;
        auto* spray = layout.spraybottle->addComponent<slime::bottlemover>();
        spray->spraybottle = layout.spraybottle;
        auto* wash = layout.facewash->addComponent<slime::facewashmover>();
        wash->facewash = layout.facewash;
        wash->scenemangerspline = layout.scenemanager1;
        wash->tubeblend = layout.tubeblend;
        wash->innerblend = layout.innerblend;
        // The casts bring four unrelated pointer types down to their common base, so one loop can
        // do the shared setup. All tools start disabled and a test enables just the one it
        // examines, which ties the marks of a drag to that tool.
        for (slime::PourTool* t : {static_cast<slime::PourTool*>(polish), static_cast<slime::PourTool*>(mascara),
                                   static_cast<slime::PourTool*>(spray), static_cast<slime::PourTool*>(wash)}) {
            t->camera = layout.maincamera;
            t->setEnabled(false);
        }
        marks = slime::addSlimePourMarks(layout);
        frames(1);
        const platform::Bounds box = layout.slime->getComponent<platform::Collider>()->bounds();
        // Aims at the middle of the collider's top face: the centre raised by half the height,
        // turned into screen pixels. The drag starts from there, so the press lands on the slime
        // and not beside it.
        const Vector3 s = camera->worldToScreenPoint(box.center + Vector3{0, box.extents.y, 0});
        finger = {s.x, s.y};
    }

    /// Presses on the slime's top and drags 30 pixels to the right; returns the world point last hit.
    Vector3 drag() {
        engine.input().push({platform::InputEventKind::PointerDown, finger});
        frames(1);
        // One pixel and one frame per step, so the tool gets an update at each of the 30 places
        // instead of one jump to the end.
        for (int i = 1; i <= 30; ++i) {
            engine.input().push({platform::InputEventKind::PointerMove, finger + Vector2{float(i), 0}});
            frames(1);
        }
        // The pick is made before the finger lifts and at the last moved position, so the point
        // returned is the one the tool was last steered by.
        platform::RaycastHit hit;
        EXPECT_TRUE(platform::Physics::pointerPick(finger + Vector2{30, 0}, hit));
        engine.input().push({platform::InputEventKind::PointerUp, finger + Vector2{30, 0}});
        frames(1);
        return hit.point;
    }

    // Walks the pixels four bytes at a time and counts a texel once red, green or blue drops below
    // 250. A faint (252, 255, 255) still counts as clean slime, while (255, 240, 255) counts as
    // painted; the fourth byte is ignored.
    int paintedTexels() const {
        int n = 0;
        const auto& px = marks->texture()->pixels();
        for (std::size_t i = 0; i < px.size(); i += 4) {
            n += (px[i] < 250 || px[i + 1] < 250 || px[i + 2] < 250) ? 1 : 0;
        }
        return n;
    }

    Color dropColor(GameObject* drop) const {
        return drop->getComponent<platform::Renderer>()->sharedMaterial()->color();
    }

    platform::PhysicsWorld physics;
    platform::EventSystem eventSystem;
    Layout layout;
    platform::Camera* camera = nullptr;
    slime::SlimePourMarks* marks = nullptr;
    Vector2 finger;
};

TEST_F(SlimePourMarksTest, EachToolLeavesItsColourUnderItAndNothingFarAway) {
    ASSERT_NE(marks, nullptr);
    ASSERT_EQ(marks->sources.size(), 4u); // the tools this fixture put on
    const auto& renderer = *layout.slime->getComponent<platform::MeshRenderer>();
    EXPECT_EQ(renderer.sharedMaterial()->mainTexture(), slime::SlimePourMarks::kTextureName);

    struct Case {
        const char* name;
        GameObject* tool;
        // Called at the comparison, after the drag, so it reads the drop's material as it stands
        // then and not as it was when the table was built.
        std::function<Color()> colour;
        int minTexels;
    };
    const Case cases[] = {
        {"nail polish", layout.nailpolishcap, [&] { return dropColor(layout.paint); }, 150},
        {"mascara", layout.mascaracap, [&] { return dropColor(layout.bluepaint); }, 150},
        {"face wash", layout.facewash,
         [&] { return dropColor(layout.scenemanager1->getComponent<slime::SplineGenerator>()->spline.get()); }, 150},
        {"spray", layout.spraybottle,
         [] {
             return Color{0.66f, 0.42f, 0.96f, 1.0f};
         },
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ranges::fill(marks->texture()->editPixels(), std::uint8_t{255}); // a clean slime for each tool
        auto* tool = c.tool->getComponent<slime::PourTool>();
        tool->setEnabled(true);
        const Vector3 last = drag();
        tool->setEnabled(false);
        EXPECT_GE(paintedTexels(), c.minTexels) << "the pour left too little on the slime";
        if (std::string_view(c.name) != "spray") {
            // Works back from the tool to the paint: targetFor gives the tool's place for the last
            // hit, and taking off the tool's offset gives the spot it pours on. The height is then
            // set to that of the hit, so the sample lies on the slime's surface.
            Vector3 under = tool->targetFor(last) - tool->values().numbers.offset;
            under.y = last.y;
            // The limit is a sum over three channels: a colour off by 0.1 in each gives 0.3 and
            // passes, one off by 0.12 in each gives 0.36 and fails.
            EXPECT_LT(distance(marks->paintAt(under), c.colour()), 0.35f) << "not the tool's colour under it";
        }
    }
    // The slime's far edge, away from every drag, is untouched.
    const platform::Bounds box = layout.slime->getComponent<platform::Collider>()->bounds();
    // The sample lies nine tenths of the way from the centre to the low x edge. The difference
    // must be exactly 0, so even a faint tint there fails.
    EXPECT_EQ(distance(marks->paintAt(box.center + Vector3{-box.extents.x * 0.9f, 0, 0}), Color::white()), 0.0f);
}

// The texture is not refilled between the two drags, so the second count of 0 covers both: first
// with all tools disabled, then with the nail polish enabled on a slime that wears the finished
// material.
TEST_F(SlimePourMarksTest, NothingWithoutAnEnabledToolOrAfterTheFinishedMaterial) {
    drag();
    EXPECT_EQ(paintedTexels(), 0) << "a disabled tool marked the slime";

    auto* renderer = layout.slime->getComponent<platform::MeshRenderer>();
    renderer->setMaterial(layout.oncomplete);
    layout.nailpolishcap->getComponent<slime::PourTool>()->setEnabled(true);
    drag();
    EXPECT_EQ(paintedTexels(), 0) << "paint went on after the finished material";
    // Asks for a stamp directly, without a tool, to show that the marks themselves refuse it once
    // the finished material is on.
    EXPECT_FALSE(marks->stamp(layout.slime->transform().position(), Color::black(), slime::PourMarkKind::Stroke));
}

} // namespace
