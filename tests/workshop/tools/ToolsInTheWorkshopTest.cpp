// The eight pouring tools on the unicorn workshop's own layout, seen from the work pose with every item
// collider off (as while an item is in use): a press on the middle of the slime finds its pour collider,
// the tool's fixed slime area holds that point (so a tool lands right above the finger, not clamped off
// to a side), the tool stays at least partly in view (the spray bottle, 0.8 to the right of the finger,
// sits on the frame's right edge on a 540 x 960 screen), and a face wash's strand lies on the slime.

#include "support/EngineFixture.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/kits/SplineComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"
#include "shell/test.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/tools/bottlemover.h"
#include "workshop/tools/capmover.h"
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

namespace {

using platform::GameObject;
using platform::Vector3;
using Layout = slime::UnicornWorkshopLayout;

struct Placed {
    slime::PourTool* tool = nullptr;
    GameObject* object = nullptr;
    GameObject* strandMaker = nullptr; ///< the face washes' SplineGenerator object
};

template <class T>
Placed place(const Layout& layout, GameObject* Layout::*object, platform::Ref<GameObject> T::*field) {
    GameObject* o = layout.*object;
    T* tool = o->addComponent<T>();
    tool->*field = o;
    tool->camera = layout.maincamera;
    return {tool, o, nullptr};
}

template <class T>
Placed placeFaceWash(const Layout& layout, GameObject* Layout::*object, platform::Ref<GameObject> T::*field,
                     GameObject* Layout::*tube, GameObject* Layout::*inner, GameObject* Layout::*manager,
                     platform::Ref<GameObject> T::*strandField) {
    Placed p = place(layout, object, field);
    auto* bottle = static_cast<T*>(p.tool);
    bottle->tubeblend = layout.*tube;
    bottle->innerblend = layout.*inner;
    bottle->*strandField = layout.*manager;
    p.strandMaker = layout.*manager;
    return p;
}

struct ToolCase {
    const char* name;
    std::function<Placed(const Layout&)> place;
};

void PrintTo(const ToolCase& c, std::ostream* os) {
    *os << c.name;
}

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

class ToolsInTheWorkshop : public testing_support::EngineTest, public ::testing::WithParamInterface<ToolCase> {
protected:
    ToolsInTheWorkshop() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&eventSystem);
        layout = slime::buildUnicornWorkshopLayout(engine.activeScene());
        layout.maincamera->addComponent<slime::test>();
        camera = layout.maincamera->getComponent<platform::Camera>();
        // The work pose, and every item's collider off, as while an item is in use.
        layout.maincamera->transform().setLocalPosition({-1.425f, 1.5f, 1.2f});
        layout.maincamera->transform().setEulerAngles({27.065f, 0, 0});
        for (GameObject* item : layout.Models) {
            item->getComponent<platform::BoxCollider>()->setEnabled(false);
        }
        GameObject* managers = GameObject::create("Managers");
        auto* sound = managers->addComponent<slime::SoundManager>();
        sound->efxSource = managers->addComponent<platform::AudioSource>();
        sound->efxBackgrondSource = managers->addComponent<platform::AudioSource>();
        sound->BackgroundmusicSource = managers->addComponent<platform::AudioSource>();
        for (auto clip : {&slime::SoundManager::spray, &slime::SoundManager::nailpolish, &slime::SoundManager::paste}) {
            sound->*clip = audio_test::tone("drag", 0.5, 8000);
        }
        frames(1);
    }

    platform::Vector2 pixelOf(Vector3 world) const {
        const Vector3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    bool onScreen(Vector3 world) const {
        const Vector3 s = camera->worldToScreenPoint(world);
        return s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= 540 && s.y <= 960;
    }
    /// Some corner of the box around everything the object draws shows in the frame.
    bool partlyOnScreen(const GameObject& object) const {
        platform::Bounds box{object.transform().position(), {}};
        for (const platform::Renderer* r : object.getComponentsInChildren<platform::Renderer>()) {
            box.encapsulate(r->bounds());
        }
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
    for (int i = 1; i <= 20; ++i) {
        engine.input().push({platform::InputEventKind::PointerMove, finger + platform::Vector2{float(i), 0}});
        frames(1);
    }
    EXPECT_FALSE(p.tool->isActive()) << "the pour did not start";
    ASSERT_TRUE(platform::Physics::pointerPick(finger + platform::Vector2{20, 0}, hit));
    const Vector3 at = p.object->transform().position();
    const Vector3 offset = p.tool->values().numbers.offset;
    EXPECT_NEAR(at.x - offset.x, hit.point.x, 0.05f) << "the slime's middle lies outside the tool's area across";
    EXPECT_NEAR(at.z - offset.z, hit.point.z, 0.05f) << "the slime's middle lies outside the tool's area in depth";
    EXPECT_TRUE(partlyOnScreen(*p.object)) << "the tool leaves the picture";
    if (p.strandMaker != nullptr) {
        auto* maker = p.strandMaker->getComponent<slime::SplineGenerator>();
        auto* strand = maker->spline->getComponent<platform::SplineComponent>();
        ASSERT_GT(strand->pointCount(), 10);
        const Vector3 last = strand->getPoint(strand->pointCount() - 1, platform::SplineSpace::World).position;
        EXPECT_NEAR(last.y, hit.point.y, 0.1f) << "the strand does not lie on the slime";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ToolsInTheWorkshop, ::testing::ValuesIn(kTools),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
