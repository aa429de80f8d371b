// The eight pouring tools on the unicorn workshop's own layout, seen from the work pose with every item
// collider off (as while an item is in use): a press on the middle of the slime finds its pour collider,
// the tool's fixed slime area holds that point (so a tool lands right above the finger, not clamped off
// to a side), the tool stays at least partly in view (the spray bottle, 0.8 to the right of the finger,
// sits on the frame's right edge on a 540 x 960 screen), and a face wash's strand lies on the slime.

#include "support/EngineFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/kits/LocalPositionConstraint.h"
#include "platform/kits/SplineComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"
#include "shell/test.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/tools/bottlemover.h"
#include "workshop/tools/capmover.h"
#include "workshop/tools/cutter.h"
#include "workshop/tools/facewash2mover.h"
#include "workshop/tools/facewash3mover.h"
#include "workshop/tools/facewashmover.h"
#include "workshop/tools/mascaramover.h"
#include "workshop/tools/nailpolish3mover.h"
#include "workshop/tools/nailpolish4mover.h"

#include "platform/audio/AudioTestClips.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::Vector3;
using Layout = slime::UnicornWorkshopLayout;

// What placing a case yields: pointers to things the scene holds, none of them owned here. A null
// `strandMaker` marks a tool that lays no strand, and the test skips its strand checks on it.
struct Placed {
    slime::PourTool* tool = nullptr;
    GameObject* object = nullptr;
    GameObject* strandMaker = nullptr; ///< the face washes' SplineGenerator object
};

// Puts a T on an object the layout already built and fills in the references the tool needs to
// move itself. Object and field come as member pointers because every class names its own field
// differently.
template <class T>
Placed place(const Layout& layout, GameObject* Layout::*object, platform::Ref<GameObject> T::*field) {
    GameObject* o = layout.*object;
    T* tool = o->addComponent<T>();
    tool->*field = o;
    tool->camera = layout.maincamera;
    return {tool, o, nullptr};
}

// `place` does the common wiring, then the squeeze meshes and strand maker are added. `tubeblend`
// and `innerblend` have the same name in all three face-wash classes and are set directly; the
// strand field's name differs, so it is passed in. T is deduced from both field arguments, which
// must therefore belong to the same class.
template <class T>
Placed placeFaceWash(const Layout& layout, GameObject* Layout::*object, platform::Ref<GameObject> T::*field,
                     GameObject* Layout::*tube, GameObject* Layout::*inner, GameObject* Layout::*manager,
                     platform::Ref<GameObject> T::*strandField) {
    Placed p = place(layout, object, field);
    // The downcast holds because `place` has just created exactly a T behind this base pointer.
    auto* bottle = static_cast<T*>(p.tool);
    bottle->tubeblend = layout.*tube;
    bottle->innerblend = layout.*inner;
    bottle->*strandField = layout.*manager;
    p.strandMaker = layout.*manager;
    return p;
}

// The table is built before any fixture exists, so a row can't hold scene objects. It holds a
// function instead, which the test calls with its own layout once the stage stands.
struct ToolCase {
    const char* name;
    std::function<Placed(const Layout&)> place;
};

// GoogleTest finds this by its name and argument type and prints the case's name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

// Each row must pair a class with its own object in the layout, and a face wash also with the
// tube, inner mesh and manager of the same bottle. Mixed rows would still compile, since all the
// layout's members used here have the same type.
const ToolCase kTools[] = {
    {"bottlemover", [](const Layout& l) { return place(l, &Layout::spraybottle, &slime::bottlemover::spraybottle); }},
    {"capmover", [](const Layout& l) { return place(l, &Layout::nailpolish2cap, &slime::capmover::nailpolish2cap); }},
    {"nailpolish4mover",
     [](const Layout& l) { return place(l, &Layout::nailpolishcap, &slime::nailpolish4mover::nailpolish4cap); }},
    {"nailpolish3mover",
     [](const Layout& l) { return place(l, &Layout::nailpolish3cap, &slime::nailpolish3mover::nailpolish3cap); }},
    {"mascaramover", [](const Layout& l) { return place(l, &Layout::mascaracap, &slime::mascaramover::mascaracap); }},
    {"facewashmover",
     [](const Layout& l) {
         return placeFaceWash(l, &Layout::facewash, &slime::facewashmover::facewash, &Layout::tubeblend,
                              &Layout::innerblend, &Layout::scenemanager1, &slime::facewashmover::scenemangerspline);
     }},
    {"facewash2mover",
     [](const Layout& l) {
         return placeFaceWash(l, &Layout::facewash2, &slime::facewash2mover::facewash2, &Layout::tubeblend2,
                              &Layout::innerblend2, &Layout::scenemanager2, &slime::facewash2mover::scenemanger2spline);
     }},
    {"facewash3mover",
     [](const Layout& l) {
         return placeFaceWash(l, &Layout::facewash3, &slime::facewash3mover::facewash3, &Layout::tubeblend3,
                              &Layout::innerblend3, &Layout::scenemanager3, &slime::facewash3mover::scenemanger3spline);
     }},
};

// The stage both suites share: the real layout under the work camera, with physics and pointer
// events running and sounds that can be counted in the log.
class WorkshopStage : public testing_support::EngineTest {
protected:
    WorkshopStage() {
        // The pixel checks depend on this size: `onScreen` compares against the same 540 and 960,
        // so change them together.
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&eventSystem);
        layout = slime::buildUnicornWorkshopLayout(engine.activeScene());
        layout.maincamera->addComponent<slime::test>();
        camera = layout.maincamera->getComponent<platform::Camera>();
        // The work pose, and every item's collider off, as while an item is in use.
        layout.maincamera->transform().setLocalPosition({-1.425f, 1.5f, 1.2f});
        layout.maincamera->transform().setEulerAngles({27.065f, 0, 0});
        // An item collider left on could catch the pointer's ray before it reaches the slime.
        // Every entry of `Models` must carry a BoxCollider, as the result is used without a null
        // check.
        for (GameObject* item : layout.Models) {
            item->getComponent<platform::BoxCollider>()->setEnabled(false);
        }
        GameObject* managers = GameObject::create("Managers");
        auto* sound = managers->addComponent<slime::SoundManager>();
        sound->efxSource = managers->addComponent<platform::AudioSource>();
        sound->efxBackgrondSource = managers->addComponent<platform::AudioSource>();
        sound->BackgroundmusicSource = managers->addComponent<platform::AudioSource>();
        // The three drag sounds share one clip name, so none of them can be mistaken for
        // "cutting", the event that `cuts` counts.
        for (auto clip : {&slime::SoundManager::spray, &slime::SoundManager::nailpolish, &slime::SoundManager::paste}) {
            sound->*clip = audio_test::tone("drag", 0.5, 8000);
        }
        sound->cutting = audio_test::tone("cutting", 0.2, 8000);
        frames(1);
    }

    platform::Vector2 pixelOf(Vector3 world) const {
        const Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The depth must be positive because a point behind the camera can still project to x and y
    // inside the frame. The frame's edges count as on screen.
    bool onScreen(Vector3 world) const {
        const Vector3 s = camera->worldToScreenPoint(world);
        return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= 540 && s.y <= 960;
    }
    /// Some corner of the box around everything the object draws shows in the frame.
    bool partlyOnScreen(const GameObject& object) const {
        // The box starts as a single point at the object's position and grows around each
        // renderer, so an object that draws nothing is judged by its position alone.
        platform::Bounds box{object.transform().position(), {}};
        for (const platform::Renderer* r : object.getComponentsInChildren<platform::Renderer>()) {
            box.encapsulate(r->bounds());
        }
        // The three low bits of `corner` choose the sign along x, y and z: corner 5 is binary 101,
        // which gives +x, -y, +z.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 e{corner & 1 ? box.extents.x : -box.extents.x, corner & 2 ? box.extents.y : -box.extents.y,
                            corner & 4 ? box.extents.z : -box.extents.z};
            if (onScreen(box.center + e)) {
                return true;
            }
        }
        return false;
    }

    platform::PhysicsWorld physics;
    platform::EventSystem eventSystem;
    Layout layout;
    platform::Camera* camera = nullptr;
};

class ToolsInTheWorkshop : public WorkshopStage, public ::testing::WithParamInterface<ToolCase> {};

// Checks the pick first and the tool second, so that a blocked slime is reported by the blocker's
// name and not as a tool that went astray.
TEST_P(ToolsInTheWorkshop, LandRightAboveTheFingerOnTheSlimeAndStayInView) {
    const Placed p = GetParam().place(layout);
    ASSERT_EQ(layout.slime->tag(), "slime1");
    const platform::Bounds slime = layout.slime->getComponent<platform::Collider>()->bounds();
    const Vector3 top = slime.center + Vector3{0, slime.extents.y, 0};
    const platform::Vector2 finger = pixelOf(top);

    platform::RaycastHit hit;
    ASSERT_TRUE(platform::Physics::pointerPick(finger, hit));
    ASSERT_EQ(hit.tag(), "slime1") << "something blocks the slime: " << hit.gameObject()->name();

    engine.input().push({platform::InputEventKind::PointerDown, finger});
    frames(1);
    // One pixel per frame for 20 frames, because a strand needs a real drag to gain its points.
    // The finger ends 20 pixels right of the start, which is where the next pick looks.
    for (int i = 1; i <= 20; ++i) {
        engine.input().push({platform::InputEventKind::PointerMove, finger + platform::Vector2{float(i), 0}});
        frames(1);
    }
    // A tool is active until its pour begins, so false here means the press on the slime started
    // it.
    EXPECT_FALSE(p.tool->isActive()) << "the pour did not start";
    ASSERT_TRUE(platform::Physics::pointerPick(finger + platform::Vector2{20, 0}, hit));
    const Vector3 at = p.object->transform().position();
    // The tool stands at the hit, clamped to its area, plus this offset. Taking the offset away
    // leaves the clamped hit, which equals the real one only inside the area. With an offset of
    // 0.8 and a left limit of -1.92, a hit at x = -2.5 puts the tool at -1.12; minus 0.8 that is
    // -1.92, which is 0.58 off and fails.
    const Vector3 offset = p.tool->values().numbers.offset;
    EXPECT_NEAR(at.x - offset.x, hit.point.x, 0.05f) << "the slime's middle lies outside the tool's area across";
    EXPECT_NEAR(at.z - offset.z, hit.point.z, 0.05f) << "the slime's middle lies outside the tool's area in depth";
    EXPECT_TRUE(partlyOnScreen(*p.object)) << "the tool leaves the picture";
    if (p.strandMaker != nullptr) {
        auto* maker = p.strandMaker->getComponent<slime::SplineGenerator>();
        auto* strand = maker->spline->getComponent<platform::SplineComponent>();
        // Fatal on purpose: with an empty strand the index of the last point below would be -1.
        ASSERT_GT(strand->pointCount(), 10);
        const Vector3 last = strand->getPoint(strand->pointCount() - 1, platform::SplineSpace::World).position;
        EXPECT_NEAR(last.y, hit.point.y, 0.1f) << "the strand does not lie on the slime";
    }
}

// The class name becomes the end of the test's name, so one tool can be run by filter. GoogleTest
// accepts only letters, digits and underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(EveryTool, ToolsInTheWorkshop, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

// The knife on the layout, cutting as a child does: the lipstick brought forward, the knife brought in and
// its animator and constraint switched as the controller's routines do, then strokes of the finger up
// and straight down through the lipstick until it is finished.
class KnifeInTheWorkshop : public WorkshopStage {
protected:
    // The base constructor has already built the layout and run a frame, so the cutter joins a
    // running scene; the frame at the end lets it and the shelves take effect before the first
    // stroke.
    KnifeInTheWorkshop() {
        knife = layout.knife->addComponent<slime::cutter>();
        knife->knife = layout.knife;
        knife->lipstick1 = layout.lipstick1;
        knife->lipstick2 = layout.lipstick2;
        knife->lipstickback = layout.lipstickback;
        knife->lipstickback2 = layout.lipstickback2;
        knife->bowl = layout.bowl;
        knife->maincamera = layout.maincamera;
        // The second half: the shelves with the lipsticks in their places.
        layout.leftside->setActive(true);
        layout.rightside->setActive(true);
        layout.leftside->transform().setLocalPosition({2.37f, -0.331f, -1.71f});
        layout.rightside->transform().setLocalPosition({3.04f, -0.3318f, -1.75f});
        frames(1);
    }

    /// Cuts the lipstick with strokes down through it; the number of cuts the strokes made.
    long cutThrough(GameObject* lipstick) {
        lipstick->transform().setLocalPosition({0.688f, 1.7f, -4.73f});
        lipstick->transform().setEulerAngles({11.034f, 267.167f, 359.457f});
        lipstick->transform().setLocalScale({0.5f, 0.5f, 0.5f});
        // The animator is switched off before the constraint goes on, so the clip no longer drives
        // the knife when the finger takes over.
        auto* animator = layout.knife->getComponent<platform::Animator>();
        animator->setEnabled(true);
        animator->play("knifeAnimationOriginal");
        runFor(2.0);
        animator->setEnabled(false);
        layout.knife->getComponent<platform::LocalPositionConstraint>()->setEnabled(true);
        // The log keeps the cuts of earlier lipsticks, so only the difference belongs to this
        // call.
        const long before = cuts();
        // The constraint switching off is the sign that the lipstick is finished. Six strokes is
        // the ceiling, so a knife that never finishes fails the test instead of looping forever.
        for (int stroke = 0; stroke < 6 && layout.knife->getComponent<platform::LocalPositionConstraint>()->enabled();
             ++stroke) {
            // Aimed afresh for every stroke, since the knife is not where the last stroke began.
            const Vector3 s = camera->worldToScreenPoint(layout.knife->transform().position());
            platform::Vector2 finger{s.x, s.y};
            engine.input().push({platform::InputEventKind::PointerDown, finger});
            frames(1);
            // Up to the top of the knife's range, then down through the lipstick to the bottom.
            for (int i = 0; i < 120; ++i) {
                // 40 frames up at 6 pixels are +240, then 80 down are -480: a finger starting at y
                // = 500 rises to 740 and ends at 260, well below its start.
                finger.y += i < 40 ? 6.0f : -6.0f;
                engine.input().push({platform::InputEventKind::PointerMove, finger});
                frames(1);
            }
            engine.input().push({platform::InputEventKind::PointerUp, finger});
            frames(1);
            runFor(1.1); // the lipstick moves on for its next slice
        }
        return cuts() - before;
    }

    // Counts cuts by their sound, so it relies on the stage's clip being named "cutting".
    static long cuts() {
        long n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Event && line.text == "sound cutting";
        }
        return n;
    }

    slime::cutter* knife = nullptr;
};

// One knife cuts both lipsticks in turn, so the second round also proves that the first left the
// cutter ready to start again.
TEST_F(KnifeInTheWorkshop, StrokesDownThroughEachLipstickCutItsThreeSlicesIntoTheBowl) {
    struct Lipstick {
        GameObject* object;
        // A reference into the fixture's layout, which outlives the loop, so the slices checked
        // are the layout's own list.
        const std::vector<GameObject*>& slices;
    };
    for (const Lipstick& l :
         {Lipstick{layout.lipstick1, layout.lipstick1slices}, Lipstick{layout.lipstick2, layout.lipstick2slices}}) {
        SCOPED_TRACE(l.object->name());
        EXPECT_EQ(cutThrough(l.object), 3);
        // The count must be back at zero and the constraint off after the third cut; `cutThrough`
        // turns the constraint on again for the next lipstick.
        EXPECT_EQ(knife->count, 0);
        EXPECT_FALSE(layout.knife->getComponent<platform::LocalPositionConstraint>()->enabled());
        for (GameObject* slice : l.slices) {
            EXPECT_EQ(slice->transform().parent(), &layout.bowl->transform()) << slice->name();
            EXPECT_EQ(slice->tag(), "Untagged");
        }
    }
}

} // namespace
