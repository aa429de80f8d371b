// Scene 6 as the game builds it, played through real pointer events on a 540 x 960 screen: the strip of
// saved slimes, what a tap on a cell puts on the sheet, and the sheet's feel under a press and a drag.
// The saved list is three slimes of the fixture's own (a pink one with hearts that wobbles, a blue
// putty with stars, the first default) unless a test writes another before the scene loads.

#include "support/EngineFixture.h"

#include "activities/simulator/Cell.h"
#include "activities/simulator/Global.h"
#include "activities/simulator/UIMain.h"
#include "activities/simulator/UISimulator.h"
#include "activities/simulator/VectorGrid.h"
#include "assets/SpriteLibrary.h"
#include "assets/simulator/SimulatorAssets.h"
#include "assets/sounds/GameClips.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRunnerQueries.h"
#include "scenes/SlimeSimulator.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using slime::SlimeInfo;
using slime::UI_STATE;
using slime::UIMain;
using slime::UISimulator;
using slime::VectorGrid;

constexpr Vector2 kMiddle{270, 480};

SlimeInfo slime(const char* color, int effect, const char* sound, const char* thumb, int consistency) {
    SlimeInfo s;
    s.m_strColor = color;
    s.m_nEffect = effect;
    s.m_strSound = sound;
    s.m_strThumb = thumb;
    s.m_fRestDistanceScalar = slime::Global::m_RestDistanceScalar[consistency];
    s.m_fVelocityDamping = slime::Global::m_VelocityDamping[consistency];
    s.m_fDelay = slime::Global::m_fDelays[consistency];
    return s;
}

const std::vector<SlimeInfo> kSaved = {
    slime("#ED2993FF", 1, "waves", "food0", 0),
    slime("#5C8ECBFF", 0, "rain", "food3", 2),
    slime::Global::defaultSlimes().m_slimeList.front(),
};

class SlimeSimulatorScene : public testing_support::EngineTest {
protected:
    void SetUp() override {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        engine.addSubsystem(&eventSystem);
        slime::registerGameClips();
        slime::assets::registerGameSprites();
        slime::assets::registerSimulatorAssets();
        slime::SlimeInfoList saved;
        saved.m_slimeList = kSaved;
        platform::Prefs::setString("slime_list", slime::toJson(saved));
        engine.setSceneTable({{"slime simulator", slime::buildSlimeSimulator}});
        engine.requestSceneLoad(0);
        frames(1);
        runFor(3.2); // the loading screen
        runFor(1.8); // the intro closes by itself
        sheet = platform::GameObject::find("VectorGrid")->getComponent<VectorGrid>();
        main = platform::GameObject::find("UIMain")->getComponent<UIMain>();
        strip = platform::GameObject::find("UISimulator")->getComponent<UISimulator>();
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

    /// A finger's tap on a UI element, where the runner would put it; fails when it is hidden or covered.
    void tap(const char* name) {
        GameObject* object = GameObject::find(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        tap(*object);
    }
    void tap(GameObject& object) {
        const std::optional<platform::LocatedPoint> at = platform::locateUiElement(object);
        ASSERT_TRUE(at && at->onScreen && at->topmost) << object.name() << " cannot be tapped";
        send(platform::InputEventKind::PointerDown, at->point);
        send(platform::InputEventKind::PointerUp, at->point);
    }
    void tapCell(int index) {
        ASSERT_LT(static_cast<std::size_t>(index), strip->m_contentsList.size());
        tap(strip->m_contentsList[static_cast<std::size_t>(index)]->gameObject());
    }
    static bool shown(const char* name) {
        const GameObject* object = GameObject::find(name);
        return object != nullptr && object->activeInHierarchy();
    }

    platform::PhysicsWorld physics;
    platform::EventSystem eventSystem;
    VectorGrid* sheet = nullptr;
    UIMain* main = nullptr;
    UISimulator* strip = nullptr;
};

// The strip shows every saved slime in list order: its picture, tinted with its colour when it has one,
// and its decoration's picture; a second showing (back from another screen) has each slime once.
TEST_F(SlimeSimulatorScene, TheStripShowsEachSavedSlimeOnceInListOrder) {
    ASSERT_TRUE(shown("UISimulator"));
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing));
        ASSERT_EQ(strip->m_contentsList.size(), kSaved.size());
        for (std::size_t i = 0; i < kSaved.size(); ++i) {
            const slime::Cell& cell = *strip->m_contentsList[i];
            EXPECT_EQ(cell.m_nIndex, static_cast<int>(i));
            EXPECT_EQ(cell.m_thumb->sprite, "NSprites/" + kSaved[i].m_strThumb);
            const Color tint = Color::parse(kSaved[i].m_strColor).value();
            EXPECT_EQ(cell.m_thumb->color, tint.a > 0 ? tint : Color::white()) << "alpha 0 is no tint";
            const bool decorated = kSaved[i].m_nEffect >= 0;
            EXPECT_EQ(cell.m_thumbEffect->gameObject().activeSelf(), decorated);
            if (decorated) {
                EXPECT_EQ(cell.m_thumbEffect->sprite, "NSprites/img_eff" + std::to_string(kSaved[i].m_nEffect));
            }
        }
        strip->gameObject().setActive(false);
        frames(1);
        strip->gameObject().setActive(true);
    }
    frames(1);
    int cells = 0;
    for (platform::Transform* child : strip->m_transContent->children()) {
        cells += child->gameObject().activeSelf();
    }
    EXPECT_EQ(cells, static_cast<int>(kSaved.size())) << "the first showing's cells are gone";
}

// A tap on a cell puts that slime's colour, sound, delay, feel and decoration on the sheet and leaves
// the sheet to play with; the Slimes button brings the choosing panels back.
TEST_F(SlimeSimulatorScene, TappingACellLoadsItsSlimeOntoTheSheet) {
    EXPECT_EQ(main->m_color, Color::parse("#ED2993FF").value()) << "slime 0 is on the sheet at the showing";
    tapCell(1);
    const SlimeInfo& putty = kSaved[1];
    const Color blue = Color::parse(putty.m_strColor).value();
    EXPECT_EQ(main->m_color, blue);
    EXPECT_EQ(main->m_fReadyDelay, 0.0f);
    ASSERT_NE(main->m_audio, nullptr);
    EXPECT_EQ(main->m_audio->clip()->name(), "Sounds/rain");
    EXPECT_EQ(sheet->m_VelocityDamping, putty.m_fVelocityDamping);
    EXPECT_EQ(sheet->m_RestDistanceScalar, putty.m_fRestDistanceScalar);
    EXPECT_EQ(sheet->point(5, 40).m_TargetColor, blue) << "the sheet is reset to the slime's colour";
    const std::vector<GameObject*> pieces = sheet->effectPieces();
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front()->getComponentInChildren<platform::Renderer>()->material()->mainTexture(), "effect0");
    for (const char* panel : {"SelectionPanel", "MainBg", "TopPanel"}) {
        EXPECT_FALSE(shown(panel)) << panel;
    }
    frames(1);
    ASSERT_TRUE(shown("btnSlimes"));

    tap("btnSlimes");
    frames(1);
    EXPECT_TRUE(shown("SelectionPanel"));
    EXPECT_FALSE(shown("btnSlimes"));
    EXPECT_EQ(main->m_color, blue) << "the chosen slime stays until another is tapped";
}

// Putty (delay 0) keeps its dent after the finger lifts; a bouncy slime springs back.
TEST_F(SlimeSimulatorScene, PuttyStaysDentedWhereABouncySlimeSpringsBack) {
    struct Case {
        int cell;
        bool staysDented;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        SCOPED_TRACE("cell " + std::to_string(c.cell));
        if (!shown("SelectionPanel")) {
            tap("btnSlimes");
            frames(1);
        }
        tapCell(c.cell);
        send(platform::InputEventKind::PointerDown, kMiddle);
        runFor(0.5);
        send(platform::InputEventKind::PointerUp, kMiddle);
        const float lifted = dent().depth;
        ASSERT_GT(lifted, 0.1f);
        runFor(10);
        if (c.staysDented) {
            EXPECT_GT(dent().depth, 0.8f * lifted);
        } else {
            EXPECT_LT(dent().depth, 0.01f);
        }
        frames(1);
    }
}

TEST_F(SlimeSimulatorScene, TheQuietToggleSilencesTouches) {
    tap("m_togSound");
    EXPECT_TRUE(strip->m_togSound->isOn());
    EXPECT_TRUE(main->m_bSound);
    EXPECT_EQ(strip->m_soundIcon->sprite, slime::assets::sprites::kSoundOff);
    tapCell(0);
    send(platform::InputEventKind::PointerDown, kMiddle);
    send(platform::InputEventKind::PointerMove, kMiddle + Vector2{20, 0});
    EXPECT_FALSE(main->m_audio->isPlaying());
    send(platform::InputEventKind::PointerUp, kMiddle + Vector2{20, 0});
}

// The strip screen's buttons open the creation, ASMR and sound screens: each shows its screen, hides the
// strip screen and sets the state; closing a screen brings the strip screen back, rebuilt, with slime 0
// on the sheet. A screen that is not there, and a slime not in the list, change nothing but write one
// line.
TEST_F(SlimeSimulatorScene, TheStripOpensEachScreenAndClosingOneComesBack) {
    struct Case {
        const char* button;
        const char* screen;
        const char* close;
        UI_STATE state;
    };
    const Case cases[] = {{"btnASMR", "asmrscreen", "asmrclose", UI_STATE::ASMR},
                          {"btnSound", "soundscreen", "soundclose", UI_STATE::SOUND}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tapCell(1);
        frames(1);
        tap("btnSlimes");
        frames(1);
        tap(c.button);
        EXPECT_EQ(main->m_state, c.state);
        EXPECT_TRUE(shown(c.screen));
        EXPECT_FALSE(shown("UISimulator"));
        frames(2);
        tap(c.close);
        frames(1);
        EXPECT_EQ(main->m_state, UI_STATE::SIMULATOR);
        EXPECT_FALSE(shown(c.screen));
        EXPECT_TRUE(shown("SelectionPanel"));
        EXPECT_EQ(strip->m_contentsList.size(), kSaved.size());
        EXPECT_EQ(main->m_color, Color::parse(kSaved[0].m_strColor).value()) << "a showing puts slime 0 on";
    }

    strip->m_objASMR = {};
    strip->gameObject().setActive(false); // the next showing hides the button of a screen not given
    strip->showScreen(UI_STATE::SIMULATOR);
    EXPECT_FALSE(shown("btnASMR"));
    EXPECT_TRUE(shown("btnSound"));
    strip->showScreen(UI_STATE::ASMR);
    EXPECT_TRUE(platform::Log::hasLine("UISimulator: no screen for ASMR"));
    EXPECT_EQ(main->m_state, UI_STATE::SIMULATOR);
    EXPECT_TRUE(shown("UISimulator"));

    strip->onClickFood(7);
    EXPECT_TRUE(platform::Log::hasLine("UISimulator: no saved slime 7 (the list holds 3)"));
    EXPECT_EQ(main->m_color, Color::parse(kSaved[0].m_strColor).value());
}

// A press sinks to a rounded dent carried by the sheet, well short of the push's limit at |z| 2 (where
// it used to pinch into a cone); a drag carries it along without tearing the sheet; the first slime's
// delay lets it spring back flat after the finger lifts.
TEST_F(SlimeSimulatorScene, APressDentsRoundlyADragCarriesItAndTheSheetSpringsBack) {
    ASSERT_EQ(main->m_state, slime::UI_STATE::SIMULATOR);
    tapCell(2); // the first default slime: pearl white, springs back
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
