/*
 * Covers three ways of adapting to the screen: reducing a size to a small whole-number ratio,
 * matching two canvases to the height on certain aspects, and setting sleep, frame rate, camera
 * aspect and consent panels when a component is enabled. Tables of sizes or stored answers drive
 * many of the checks. The components act at different times: the canvas fit is given a frame after
 * it is added, whereas PotraitKroScreneko acts inside setActive(true), so its fields have to be
 * set while its object is inactive.
 */
#include "shell/AspectRatio.h"
#include "shell/CameraMultiResolution.h"
#include "shell/PotraitKroScreneko.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using platform::Screen;
using platform::SleepTimeout;
using slime::AspectRatio;

struct RatioCase {
    int x, y;
    // The expected ratio with the width first; a portrait size keeps that order, so 540 x 960
    // gives 9 and 16.
    float w, h;
};

void PrintTo(const RatioCase& c, std::ostream* os) {
    *os << c.x << " x " << c.y;
}

class AspectRatioCases : public ::testing::TestWithParam<RatioCase> {};

TEST_P(AspectRatioCases, ReducesToTheFirstWholeNumberMultiple) {
    const RatioCase& c = GetParam();
    const platform::Vector2 ratio = AspectRatio::GetAspectRatio(c.x, c.y);
    EXPECT_FLOAT_EQ(ratio.x, c.w);
    EXPECT_FLOAT_EQ(ratio.y, c.h);
    // The vector form has to agree exactly with the integer form, so the comparison below allows
    // no tolerance.
    const platform::Vector2 fromVector =
        AspectRatio::GetAspectRatio(platform::Vector2{static_cast<float>(c.x), static_cast<float>(c.y)});
    EXPECT_EQ(fromVector.x, ratio.x);
    EXPECT_EQ(fromVector.y, ratio.y);
}

// The walk tries width / height times 1, 2, 3 and so on until the product is a whole number to two
// decimals: 540 / 960 = 0.5625 first gets there at 16, with 9. For 997 x 991 the ratio is 1.00605;
// times 164 it is 164.99, and times 165 it rounds to 166.00.
INSTANTIATE_TEST_SUITE_P(Screens, AspectRatioCases,
                         ::testing::Values(RatioCase{1920, 1080, 16, 9}, RatioCase{540, 960, 9, 16},
                                           RatioCase{1080, 1620, 2, 3}, RatioCase{1080, 2340, 6, 13},
                                           RatioCase{800, 600, 4, 3}, RatioCase{1000, 1000, 1, 1},
                                           // within two decimals of a whole number at once
                                           RatioCase{1001, 1000, 1, 1},
                                           // nearly square: the first near whole number is far down the walk
                                           RatioCase{997, 991, 166, 165}));

TEST(AspectRatio, ASizeBelowOnePixelHasNoRatioAndTheLogFormWritesEachTry) {
    platform::Log::setEcho(nullptr);
    platform::Log::clear();
    // With a side of 0 there is no ratio to walk, so the result falls back to 1:1 and a line says
    // so.
    const platform::Vector2 none = AspectRatio::GetAspectRatio(0, 960);
    EXPECT_EQ(none.x, 1.0f);
    EXPECT_EQ(none.y, 1.0f);
    EXPECT_TRUE(platform::Log::hasLine("AspectRatio : 0 x 960 has no aspect ratio; 1:1 is used"));

    platform::Log::clear();
    AspectRatio::GetAspectRatio(1920, 1080, true);
    // 1920 / 1080 = 1.778 first meets a whole number at 9 * 1.778 = 16, so the walk makes nine
    // tries and writes a line for each.
    EXPECT_EQ(platform::Log::lines().size(), 9u);
    // Logging is off unless asked for: the same walk runs again and the count stays at nine.
    AspectRatio::GetAspectRatio(1920, 1080);
    EXPECT_EQ(platform::Log::lines().size(), 9u);
}

struct FitCase {
    int width, height;
    bool matchesHeight;
    // The aspect as width / height in two decimals. The choice is made on this rounded value, so
    // sizes a little apart can share a result.
    const char* logged;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

class CameraMultiResolutionCases : public testing_support::EngineTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CameraMultiResolutionCases, MatchesBothCanvasesToTheHeightOnlyOnTheListedAspects) {
    const FitCase& c = GetParam();
    Screen::setSize(c.width, c.height);
    auto* first = engine.activeScene().createObject("canvas1")->addComponent<platform::CanvasScaler>();
    auto* second = engine.activeScene().createObject("canvas2")->addComponent<platform::CanvasScaler>();
    // The two starting values differ from each other and from 1, so a canvas left alone can be
    // told from one that was written to.
    first->matchWidthOrHeight = 0.5f;
    second->matchWidthOrHeight = 0.25f;
    auto* fit = engine.activeScene().createObject("fit")->addComponent<slime::CameraMultiResolution>();
    // The canvases are handed over after addComponent() and before the first frame, so the fit has
    // to wait for that frame to find them.
    fit->canvas1 = first;
    fit->canvas2 = second;
    frames(1);
    EXPECT_EQ(first->matchWidthOrHeight, c.matchesHeight ? 1.0f : 0.5f);
    EXPECT_EQ(second->matchWidthOrHeight, c.matchesHeight ? 1.0f : 0.25f);
    EXPECT_TRUE(platform::Log::hasLine(std::string("CameraMultiResolution : screen aspect ") + c.logged));
}

// The matching cases come out at 0.59, 0.60, 0.62, 0.67 and 0.75. 1080 x 1920 is 0.5625, logged as
// 0.56, and leaves both canvases as they were.
INSTANTIATE_TEST_SUITE_P(Screens, CameraMultiResolutionCases,
                         ::testing::Values(FitCase{1080, 1620, true, "0.67"}, FitCase{1080, 1920, false, "0.56"},
                                           FitCase{1440, 1920, true, "0.75"}, FitCase{600, 1000, true, "0.60"},
                                           FitCase{1080, 1830, true, "0.59"}, FitCase{1000, 1610, true, "0.62"},
                                           // 62.5 hundredths: the half goes to the even 62
                                           FitCase{1200, 1920, true, "0.62"},
                                           // 64.5 goes to 64, which is not listed
                                           FitCase{1290, 2000, false, "0.64"}, FitCase{1080, 2340, false, "0.46"}));

class ScreenSetUp : public testing_support::EngineTest {};

TEST_F(ScreenSetUp, CameraMultiResolutionWithoutCanvasesOnlySetsTheSleep) {
    // 1080 / 1620 is 0.67, an aspect on which canvases are matched to the height, so this is a
    // size at which the unset pointers matter.
    Screen::setSize(1080, 1620);
    auto* fit = engine.activeScene().createObject("fit")->addComponent<slime::CameraMultiResolution>();
    fit->isGamePlay = true;
    frames(1);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);

    Screen::setSize(540, 960);
    // isGamePlay is left at its default, and the new component has to put back the system's sleep
    // setting that the first one had overridden.
    engine.activeScene().createObject("menu fit")->addComponent<slime::CameraMultiResolution>();
    frames(1);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_EQ(platform::Log::lines().back().kind, platform::LogKind::Info);
}

struct ConsentCase {
    const char* what;
    bool isConsent;
    int accepted; ///< -1: not stored
    bool objShown, nextShown;
};

void PrintTo(const ConsentCase& c, std::ostream* os) {
    *os << c.what;
}

class PotraitKroScrenekoConsent : public testing_support::EngineTest,
                                  public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(PotraitKroScrenekoConsent, ShowsTheConsentObjectsByTheStoredAnswer) {
    const ConsentCase& c = GetParam();
    // -1 leaves the key unwritten, which keeps a first run apart from a stored 0; both have to
    // show the consent.
    if (c.accepted >= 0) {
        platform::Prefs::setInt("Accepted", c.accepted);
    }
    platform::GameObject* obj = engine.activeScene().createObject("consentObj");
    platform::GameObject* next = engine.activeScene().createObject("consentNext");
    obj->setActive(false);
    next->setActive(false);
    platform::GameObject* holder = engine.activeScene().createObject("screen");
    // Inactive while the component is added and filled in, because enabling it makes the choice;
    // on an active object that would happen with the fields still unset.
    holder->setActive(false);
    auto* screen = holder->addComponent<slime::PotraitKroScreneko>();
    screen->isConsent = c.isConsent;
    screen->consentObj = obj;
    screen->consentNext = next;
    holder->setActive(true);
    // Read without running a frame, as the choice is made within setActive(true).
    EXPECT_EQ(obj->activeSelf(), c.objShown);
    EXPECT_EQ(next->activeSelf(), c.nextShown);
}

INSTANTIATE_TEST_SUITE_P(Answers, PotraitKroScrenekoConsent,
                         ::testing::Values(ConsentCase{"nothing stored: the consent shows", true, -1, true, false},
                                           ConsentCase{"stored 0: the consent shows", true, 0, true, false},
                                           ConsentCase{"stored 1: on to what follows", true, 1, false, true},
                                           ConsentCase{"no consent step: both stay", false, 1, false, false}));

TEST_F(ScreenSetUp, PotraitKroScrenekoSetsSleepFrameRateAndTheCameraAspectOnEveryEnable) {
    platform::GameObject* camera = engine.activeScene().createObject("Main Camera");
    camera->setTag("MainCamera");
    auto* eye = camera->addComponent<platform::Camera>();
    // Starts away from 60, so the check below proves that the component set the rate.
    platform::Application::setTargetFrameRate(30);
    Screen::setSize(1920, 1080);

    platform::GameObject* holder = engine.activeScene().createObject("screen");
    holder->setActive(false);
    auto* screen = holder->addComponent<slime::PotraitKroScreneko>();
    screen->sleepTime_On = true;
    holder->setActive(true);
    EXPECT_FLOAT_EQ(eye->aspect(), 16.0f / 9.0f);
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);

    // Enabled again on another screen, it sets everything again.
    holder->setActive(false);
    // Flipped so that the second enable has to change the timeout back and cannot pass by leaving
    // it alone.
    screen->sleepTime_On = false;
    Screen::setSize(1080, 2340);
    holder->setActive(true);
    EXPECT_FLOAT_EQ(eye->aspect(), 6.0f / 13.0f);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);

    // Without a main camera: one line, and the rest still happens.
    platform::destroy(camera);
    // Lets the destruction be carried out, so the next enable finds no main camera.
    frames(1);
    holder->setActive(false);
    // Switched on again so that the timeout has to change once more, which shows that the missing
    // camera does not cut the rest short.
    screen->sleepTime_On = true;
    holder->setActive(true);
    EXPECT_TRUE(platform::Log::hasLine("PotraitKroScreneko : no main camera; its aspect is left as it is"));
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}

} // namespace
