// Scene 6 as the game builds it, played through real pointer events on a 540 x 960 screen: the sheet's
// feel under a press and a drag.

#include "support/EngineFixture.h"

#include "activities/simulator/UIMain.h"
#include "activities/simulator/VectorGrid.h"
#include "assets/SpriteLibrary.h"
#include "assets/simulator/SimulatorAssets.h"
#include "assets/sounds/GameClips.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/EventSystem.h"
#include "scenes/SlimeSimulator.h"

#include <algorithm>
#include <cmath>

namespace {

using platform::Vector2;
using slime::UIMain;
using slime::VectorGrid;

constexpr Vector2 kMiddle{270, 480};

class SlimeSimulatorScene : public testing_support::EngineTest {
protected:
    void SetUp() override {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&eventSystem);
        slime::registerGameClips();
        slime::assets::registerGameSprites();
        slime::assets::registerSimulatorAssets();
        engine.setSceneTable({{"slime simulator", slime::buildSlimeSimulator}});
        engine.requestSceneLoad(0);
        frames(1);
        runFor(3.2); // the loading screen
        runFor(1.8); // the intro closes by itself
        sheet = platform::GameObject::find("VectorGrid")->getComponent<VectorGrid>();
        main = platform::GameObject::find("UIMain")->getComponent<UIMain>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        UIMain::m_bDown = false;
        UIMain::m_fUpDelay = 0;
    }

    void send(platform::InputEventKind kind, Vector2 at) {
        engine.input().push({kind, at});
        frames(1);
    }

    struct Dent {
        float depth = 0; // the deepest point's z (away from the camera)
        int x = 0, y = 0;
        float shift = 0; // the largest planar move of a point from its rest place
    };
    Dent dent() const {
        Dent d;
        for (int x = 0; x < sheet->width(); ++x) {
            for (int y = 0; y < sheet->height(); ++y) {
                const slime::VectorGridPoint p = sheet->point(x, y);
                if (p.m_Position.z > d.depth) {
                    d = {p.m_Position.z, x, y, d.shift};
                }
                const float dx = p.m_Position.x - p.m_OriginalPosition.x, dy = p.m_Position.y - p.m_OriginalPosition.y;
                d.shift = std::max(d.shift, std::sqrt(dx * dx + dy * dy));
            }
        }
        return d;
    }
    float z(int x, int y) const { return sheet->point(x, y).m_Position.z; }

    platform::PhysicsWorld physics;
    platform::EventSystem eventSystem;
    VectorGrid* sheet = nullptr;
    UIMain* main = nullptr;
};

// A press sinks to a rounded dent carried by the sheet, well short of the push's limit at |z| 2 (where
// it used to pinch into a cone); a drag carries it along without tearing the sheet; the first slime's
// delay lets it spring back flat after the finger lifts.
TEST_F(SlimeSimulatorScene, APressDentsRoundlyADragCarriesItAndTheSheetSpringsBack) {
    ASSERT_EQ(main->m_state, slime::UI_STATE::SIMULATOR);
    send(platform::InputEventKind::PointerDown, kMiddle);
    runFor(0.5);
    const Dent pressed = dent();
    EXPECT_GT(pressed.depth, 0.15f) << "a dent a child can see";
    EXPECT_LT(pressed.depth, 1.0f) << "far from the push's limit";
    for (int side : {-1, 1}) {
        EXPECT_GT(z(pressed.x + side, pressed.y), 0.9f * pressed.depth) << "a round bottom, not a point";
        for (int i = 1; i < 8; ++i) {
            EXPECT_LE(z(pressed.x + side * (i + 1), pressed.y), z(pressed.x + side * i, pressed.y) + 1e-4f)
                << "the walls fall away smoothly, " << i << " points out";
        }
    }
    EXPECT_LT(pressed.shift, 0.02f) << "a still finger only dents";

    for (int i = 1; i <= 18; ++i) { // down and to the right, 10 pixels a frame
        send(platform::InputEventKind::PointerMove, kMiddle + Vector2{5.0f * i, -9.0f * i});
    }
    const Dent dragged = dent();
    EXPECT_GT(dragged.depth, 0.15f) << "the dent stays under the finger";
    EXPECT_GT(dragged.x, pressed.x) << "and moves with it";
    EXPECT_LT(dragged.y, pressed.y);
    EXPECT_GT(dragged.shift, 0.01f) << "the sheet is drawn along";
    EXPECT_LT(dragged.shift, 0.2f) << "without tearing";

    send(platform::InputEventKind::PointerUp, kMiddle + Vector2{90, -162});
    runFor(9);
    EXPECT_LT(dent().depth, 0.01f) << "the first slime springs back during its delay";
}

} // namespace
