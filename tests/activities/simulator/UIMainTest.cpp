// The simulator's touch controller on a real sheet: a 540 x 960 screen, the camera 1.2 in front of a
// 16-high sheet looking along +z, UIMain with its looping touch sound, the game's sound and haptics
// managers, and real pointer events, one frame per step.

#include "../SoftBodyTestScene.h"

#include "activities/simulator/UIMain.h"
#include "activities/simulator/VectorGrid.h"
#include "platform/core/Time.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <string>

namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;
using slime::UI_STATE;
using slime::UIMain;
using softbody_test::kCentre;

class UIMainTest : public softbody_test::SoftBodyTest {
protected:
    void SetUp() override {
        camera->transform().setPosition({0, 0, -1.2f});
        camera->transform().setEulerAngles({0, 0, 0});
        platform::GameObject* sheetObject = platform::GameObject::create("VectorGrid");
        sheetObject->addComponent<platform::MeshFilter>();
        sheetObject->addComponent<platform::MeshRenderer>();
        grid = sheetObject->addComponent<slime::VectorGrid>();
        grid->m_RenderMode = slime::RenderMode::Plane;
        platform::GameObject* controller = platform::GameObject::create("UIMain");
        audio = controller->addComponent<platform::AudioSource>();
        audio->setClip(audio_test::tone("Sounds/slime", 0.5));
        audio->setLoop(true);
        main = controller->addComponent<UIMain>();
        frames(1);
    }
    void TearDown() override {
        UIMain::m_bDown = false;
        UIMain::m_fUpDelay = 0;
        SoftBodyTest::TearDown();
    }

    /// The largest distance of a point from its rest position.
    float displacement() const {
        float most = 0;
        for (int x = 0; x < grid->width(); ++x) {
            for (int y = 0; y < grid->height(); ++y) {
                const slime::VectorGridPoint p = grid->point(x, y);
                most = std::max(most, (p.m_Position - p.m_OriginalPosition).magnitude());
            }
        }
        return most;
    }

    /// A press at the centre dragged a little down and to the right, finger still held.
    void pressAndDrag() {
        press(kCentre);
        moveTo(kCentre + Vector2{20, -10});
        moveTo(kCentre + Vector2{40, -20});
    }

    // A bar of UI along the top of the screen.
    void addTopBar() {
        platform::Canvas& canvas =
            platform::ui::makeCanvas(engine.activeScene(), "Canvas", {.referenceResolution = {1080, 1920}});
        platform::ui::makeImage(canvas.transform(), "Bar", platform::RectDef::at({0.5f, 1.0f}, {1080, 300}));
    }

    slime::VectorGrid* grid = nullptr;
    platform::AudioSource* audio = nullptr;
    UIMain* main = nullptr;
};

TEST_F(UIMainTest, StartFindsTheSheetAndGivesItTheFirstConsistencyInWhite) {
    EXPECT_EQ(main->m_VectorGrid.get(), grid);
    EXPECT_EQ(main->m_audio.get(), audio);
    EXPECT_FLOAT_EQ(grid->m_RestDistanceScalar, 0.95f);
    EXPECT_FLOAT_EQ(grid->m_VelocityDamping, 0.05f);
    EXPECT_FLOAT_EQ(main->m_fReadyDelay, 10.0f);
    EXPECT_EQ(grid->point(3, 5).m_Color, Color::white());
    EXPECT_EQ(main->m_state, UI_STATE::MAIN);
}

// What a press and drag does in each screen: push or paint, and whether the touch sound plays.
struct StateCase {
    UI_STATE state;
    bool silenced;
    bool pushes;
    bool sounds;
};

TEST_F(UIMainTest, EachScreenPushesOrPaintsAndSoundsAsItShould) {
    const StateCase cases[] = {
        {UI_STATE::SIMULATOR, false, true, true}, {UI_STATE::SIMULATOR, true, true, false},
        {UI_STATE::MAIN, false, true, false},     {UI_STATE::CREATE, false, true, false}, // outside the circle
        {UI_STATE::ASMR, false, false, false},    {UI_STATE::SOUND, false, true, false},
    };
    const Color grey{0.3f, 0.3f, 0.3f, 0.6f};
    for (const StateCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state) * 10 + c.silenced);
        main->setState(c.state);
        main->m_bSound = c.silenced;
        grid->Reset(grey);
        pressAndDrag();
        EXPECT_TRUE(UIMain::m_bDown);
        EXPECT_EQ(displacement() > 0.01f, c.pushes) << displacement();
        EXPECT_EQ(audio->isPlaying(), c.sounds);
        const Color middle = grid->point(grid->width() / 2, grid->height() / 2).m_TargetColor;
        // Pushes tint with m_color (white); the ASMR screen paints white without pushing.
        EXPECT_GT(middle.r, 0.5f);
        release(kCentre + Vector2{40, -20});
        EXPECT_FALSE(UIMain::m_bDown);
        EXPECT_FALSE(audio->isPlaying());
        UIMain::m_fUpDelay = 0;
        frames(1);
    }
}

TEST_F(UIMainTest, TheDelayAfterLiftCountsPhysicsStepsNotFrameTime) {
    main->m_fReadyDelay = 1.0f;
    pressAndDrag();
    EXPECT_FLOAT_EQ(UIMain::m_fUpDelay, 0.0f);
    release(kCentre + Vector2{40, -20});
    // Set at the release and lowered by one step in the same frame.
    EXPECT_NEAR(UIMain::m_fUpDelay, 1.0f - platform::Time::fixedDeltaTime(), 1e-5f);
    frames(10); // 1/6 s of frames, 10 physics steps
    EXPECT_NEAR(UIMain::m_fUpDelay, 1.0f - 11 * platform::Time::fixedDeltaTime(), 1e-4f);
    frames(40);
    EXPECT_LE(UIMain::m_fUpDelay, 0.0f);
    const float left = UIMain::m_fUpDelay;
    frames(5);
    EXPECT_EQ(UIMain::m_fUpDelay, left) << "the count stops at or below 0";
}

// A slime with delay 0 stays dented the moment the finger lifts; one with a delay springs back.
TEST_F(UIMainTest, ASlimeWithoutDelayStaysDentedAndOneWithADelaySpringsBack) {
    for (const float delay : {0.0f, 10.0f}) {
        SCOPED_TRACE(delay);
        grid->Reset(Color::white());
        main->setState(UI_STATE::SIMULATOR);
        main->m_fReadyDelay = delay;
        pressAndDrag();
        release(kCentre + Vector2{40, -20});
        frames(5);
        const float dent = displacement();
        ASSERT_GT(dent, 0.01f);
        frames(120);
        if (delay == 0.0f) {
            EXPECT_NEAR(displacement(), dent, 1e-4f);
        } else {
            EXPECT_LT(displacement(), dent * 0.5f);
        }
        UIMain::m_fUpDelay = 0;
    }
}

TEST_F(UIMainTest, APressOnTheUiLeavesTheSheetAndAReleaseOnTheUiStillEndsThePress) {
    addTopBar();
    main->setState(UI_STATE::SIMULATOR);
    press({270, 900});
    moveTo({290, 890});
    EXPECT_FALSE(UIMain::m_bDown);
    EXPECT_FALSE(main->m_bSlimeEnable);
    EXPECT_LT(displacement(), 1e-6f);
    release({290, 890});

    // A drag that starts on the sheet and ends on the bar.
    pressAndDrag();
    ASSERT_TRUE(UIMain::m_bDown);
    ASSERT_TRUE(audio->isPlaying());
    moveTo({270, 900});
    release({270, 900});
    EXPECT_FALSE(UIMain::m_bDown);
    EXPECT_FALSE(audio->isPlaying());
    EXPECT_GT(UIMain::m_fUpDelay, 9.0f);
}

// The creation screen's preview circle: 286 reference units (of a screen 1329 high) around the
// horizontal middle at m_localCenterY.
struct CircleCase {
    Vector2 pointer;
    bool inside;
};

TEST(UIMainCircle, ThePreviewCircleIsCentredAcrossTheScreenAtTheGivenHeight) {
    const Vector2 screen{540, 960};
    const float s = 1329.0f / 960.0f;
    const float centreY = 480 * s; // the middle of the screen
    const float r = 286.0f / s;    // 206.6 pixels
    const CircleCase cases[] = {
        {{270, 480}, true},
        {{270 + r - 1, 480}, true},
        {{270 + r + 1, 480}, false},
        {{270, 480 - r + 1}, true},
        {{270, 480 + r + 1}, false},
        {{0, 480}, false},
        {{270 + 140, 480 + 140}, true},
        {{270 + 150, 480 + 150}, false},
    };
    for (const CircleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.pointer.x) + "," + std::to_string(c.pointer.y));
        EXPECT_EQ(UIMain::isInCircle(c.pointer, screen, centreY), c.inside);
    }
    EXPECT_FALSE(UIMain::isInCircle({0, 0}, {540, 0}, 0)) << "no screen, no circle";
}

} // namespace
