/*
 * Checks the main menu's controller twice: against a bare scene whose objects have no layout, and
 * against the real menu scene on several screen sizes. The bare fixture calls handlers and reads
 * back active flags, preferences, log entries and the static fields that carry the chosen slime to
 * the next scene. The real fixture measures screen rects, follows the back key and looks for
 * buttons without listeners. Preferences that the menu reads at its start must be set before the
 * scene is loaded.
 */
#include "shell/scenemanage.h"

#include "ShellTestSupport.h"
#include "assets/SpriteLibrary.h"
#include "platform/ads/BannerView.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Animator.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Ui.h"
#include "scenes/MainMenu.h"
#include "shell/SettingController.h"
#include "shell/test.h"
#include "workshop/Butterflysceneconrtoller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using shell_testing::efx;
using shell_testing::music;
using shell_testing::sound;

using platform::GameObject;
using platform::Prefs;
using slime::scenemanage;

// A menu as the scene gives it: every referenced object a plain object of its field's name, the play
// buttons locked, page one showing, the badges hidden, the next button pulsing.
struct MenuScene {
    // Only what the handlers touch is built, so a test can change or remove one reference without
    // disturbing the others. The start state matters: the tests expect handlers to turn these
    // exact flags over.
    static scenemanage* build(platform::Scene& scene) {
        auto* menu = scene.createObject("scenemanager")->addComponent<scenemanage>();
        auto object = [&](const char* name, bool active = true) {
            GameObject* o = scene.createObject(name);
            o->setActive(active);
            return o;
        };
        auto button = [&](const char* name, bool interactable) {
            auto* b = scene.createObject(name)->addComponent<platform::Button>();
            b->interactable = interactable;
            return b;
        };
        menu->content = object("content");
        // The animator has to be on the content object itself, since the selector's first touch is
        // expected to disable it there.
        menu->content->addComponent<platform::Animator>();
        menu->SCENE1 = object("SCENE1");
        menu->SCENE2 = object("SCENE2");
        menu->SCENE3 = object("SCENE3", false);
        menu->SCENE4 = object("SCENE4", false);
        menu->settingbutton = object("settingbutton");
        menu->sceneselector = object("sceneselector", false);
        menu->setting = object("setting", false);
        menu->loading = object("loading");
        menu->titlepanel = object("titlepanel");
        menu->adbutton = object("adbutton");
        // The order matters because the handlers pick by position: 0 for playscene1, 1 for
        // playscene2 and 3 for playscene4. "spare" fills position 2 so that "butterfly" lands on
        // 3.
        for (const char* name : {"unicorn", "rainbow", "spare", "butterfly"}) {
            menu->mat.push_back(platform::makeMaterial(name));
        }
        menu->activitypanel = object("activitypanel", false);
        menu->play1 = &button("play1", false)->gameObject();
        menu->play2 = &button("play2", false)->gameObject();
        menu->play3 = &button("play3", false)->gameObject();
        menu->play4 = &button("play4", false)->gameObject();
        menu->new1 = object("new1", false);
        menu->new2 = object("new2", false);
        menu->next = button("next", true);
        // This component is the pulse of the next button; the first press of next removes it, and
        // later presses leave it alone.
        menu->next->gameObject().addComponent<platform::TweenAnimation>()->endValue = {1.1f, 1.1f, 1};
        menu->nxtnew = object("nxtnew", false);
        menu->back = button("back", false);
        return menu;
    }
};

class scenemanageTest : public shell_testing::ShellTest {
protected:
    /// Loads a menu (scene 1) and returns its controller.
    scenemanage& loadMenu() {
        load(1);
        // The result refers into the loaded scene, so it must not be used after another loadMenu
        // call.
        return *engine.findObjectsOfType<scenemanage>().front();
    }
    void SetUp() override {
        startGame({{"menu", [](platform::Scene& s) { MenuScene::build(s); }}});
    }
    static bool interactable(const platform::Ref<GameObject>& o) {
        return o->getComponent<platform::Button>()->interactable;
    }
};

TEST_F(scenemanageTest, PlayButtonsFollowTheUnlockFlagsAndAreNeverLockedAgain) {
    struct Case {
        int scene1, scene2, scene4;
        bool play1, play2, play4;
    };
    // Only the exact value 1 unlocks: the last case stores 2 in scene1 and play1 stays locked. The
    // cases also show that each flag opens its own button and no other.
    for (const Case& c : {Case{0, 0, 0, false, false, false}, Case{1, 0, 0, true, false, false},
                          Case{0, 1, 1, false, true, true}, Case{2, 1, 0, false, true, false}}) {
        Prefs::setInt("scene1", c.scene1);
        Prefs::setInt("scene2", c.scene2);
        Prefs::setInt("scene4", c.scene4);
        // The flags are stored before the load, because the menu applies them as it starts. The
        // new scene also brings locked buttons, so nothing unlocked in one round carries into the
        // next.
        scenemanage& menu = loadMenu();
        EXPECT_EQ(interactable(menu.play1), c.play1) << c.scene1 << c.scene2 << c.scene4;
        EXPECT_EQ(interactable(menu.play2), c.play2) << c.scene1 << c.scene2 << c.scene4;
        EXPECT_EQ(interactable(menu.play4), c.play4) << c.scene1 << c.scene2 << c.scene4;
        // None of the three flags reaches play3, so it stays locked in every case.
        EXPECT_FALSE(interactable(menu.play3));
    }
    // A button the scene made interactable stays so when its flag is 0.
    scenemanage& menu = loadMenu();
    Prefs::setInt("scene1", 0);
    menu.play1->getComponent<platform::Button>()->interactable = true;
    // Called by hand to apply the flags a second time to the same menu. It only ever unlocks, so
    // the 0 in scene1 does not undo the button.
    menu.setbuttonactive();
    EXPECT_TRUE(interactable(menu.play1));
}

TEST_F(scenemanageTest, BadgesShowUntilTheirKeysAreSetAndTheMenuLogsEveryStart) {
    scenemanage& first = loadMenu();
    EXPECT_TRUE(first.nxtnew->activeSelf());
    EXPECT_TRUE(first.new2->activeSelf());
    // new1 is hidden by the scene and stays so, even though no key has been set.
    EXPECT_FALSE(first.new1->activeSelf());
    EXPECT_EQ(infos("LOADED AGAIN"), 1);

    // Each key hides its own badge: btnnew the one on the next button, played2 the one called
    // new2.
    Prefs::setInt("btnnew", 1);
    Prefs::setInt("played2", 1);
    scenemanage& later = loadMenu();
    EXPECT_FALSE(later.nxtnew->activeSelf());
    EXPECT_FALSE(later.new2->activeSelf());
    // The log keeps the line of the first load, so two starts make two entries.
    EXPECT_EQ(infos("LOADED AGAIN"), 2);
}

TEST_F(scenemanageTest, TheFirstNextPressStoresTheFlagHidesTheBadgeAndEndsThePulse) {
    scenemanage& menu = loadMenu();
    // The key is unset here, so this press takes the first-time path and also switches from SCENE1
    // and SCENE2 to SCENE4.
    menu.nextbutton();
    EXPECT_EQ(Prefs::getInt("btnnew"), 1);
    EXPECT_FALSE(menu.nxtnew->activeSelf());
    EXPECT_FALSE(menu.SCENE1->activeSelf());
    EXPECT_FALSE(menu.SCENE2->activeSelf());
    EXPECT_TRUE(menu.SCENE4->activeSelf());
    EXPECT_TRUE(menu.back->interactable);
    EXPECT_FALSE(menu.next->interactable);
    // The pulse is looked for only after a frame has passed, which gives its removal time to take
    // effect.
    frames(1);
    EXPECT_EQ(menu.next->gameObject().getComponent<platform::TweenAnimation>(), nullptr);

    // Going back reverses the page and the two buttons' states, so exactly one of back and next
    // can be pressed on either page.
    menu.backbutton();
    EXPECT_TRUE(menu.SCENE1->activeSelf());
    EXPECT_TRUE(menu.SCENE2->activeSelf());
    EXPECT_FALSE(menu.SCENE4->activeSelf());
    EXPECT_FALSE(menu.back->interactable);
    EXPECT_TRUE(menu.next->interactable);
}

TEST_F(scenemanageTest, LaterNextPressesOnlySwitchThePage) {
    // Stored before the load and before the mark, so this write is not mistaken for one made by
    // nextbutton.
    Prefs::setInt("btnnew", 1);
    scenemanage& menu = loadMenu();
    menu.nxtnew->setActive(true); // even a badge the scene shows is left alone
    const size_t before = mark();
    menu.nextbutton();
    frames(1);
    menu.backbutton();
    menu.nextbutton();
    frames(1);
    // Preference writes appear in the log as events, which shows that the key was not written
    // again; reading its value could not tell.
    EXPECT_EQ(events("pref btnnew 1", before), 0);
    EXPECT_TRUE(menu.nxtnew->activeSelf());
    // The pulse ends only on the press that first sets btnnew, so here the component must still
    // exist after two presses.
    EXPECT_NE(menu.next->gameObject().getComponent<platform::TweenAnimation>(), nullptr);
    EXPECT_TRUE(menu.SCENE4->activeSelf());
}

TEST_F(scenemanageTest, PlayButtonsOpenTheActivityPanelWithTheChosenSlime) {
    struct Case {
        void (scenemanage::*play)();
        int material;
        int number;
    };
    // The material index is one less than the scene number: playscene4 takes mat[3] and stores 4.
    // The butterfly case comes last, so the two before it still find the butterfly controller's
    // own pair at 0 and null.
    for (const Case& c : {Case{&scenemanage::playscene1, 0, 1}, Case{&scenemanage::playscene2, 1, 2},
                          Case{&scenemanage::playscene4, 3, 4}}) {
        // A fresh menu in each round has the panel hidden and the two corner buttons shown again,
        // so the checks below see what this handler did.
        scenemanage& menu = loadMenu();
        const size_t before = mark();
        (menu.*c.play)();
        EXPECT_EQ(slime::test::scenematerial, menu.mat[c.material]);
        EXPECT_EQ(slime::test::scenenumber, c.number);
        // Only the butterfly button also sets the butterfly controller's own pair.
        EXPECT_EQ(slime::Butterflysceneconrtoller::scenenumber, c.number == 4 ? 4 : 0);
        EXPECT_EQ(slime::Butterflysceneconrtoller::scenematerial, c.number == 4 ? menu.mat[3] : nullptr);
        EXPECT_TRUE(menu.activitypanel->activeSelf());
        EXPECT_FALSE(menu.settingbutton->activeSelf());
        EXPECT_FALSE(menu.adbutton->activeSelf());
        EXPECT_EQ(events("haptic medium", before), 1);
        EXPECT_EQ(events("sound selection", before), 1);
        // Scene loads wait for the next frame, so a load requested by mistake would show only
        // after this step.
        frames(1);
        EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1) << "a play button loads no scene";
    }
}

TEST_F(scenemanageTest, WorkshopButtonsGiveFeedbackStopTheMusicAndLoadTheirWorkshop) {
    struct Case {
        void (scenemanage::*open)();
        int scene;
        int played2;
    };
    for (const Case& c : {Case{&scenemanage::unicornscene1, 2, 0}, Case{&scenemanage::rainbowscene2, 3, 0},
                          Case{&scenemanage::Butterflyscene4, 4, 1}}) {
        // Clears played2, so the value read below was written by the handler of this round.
        Prefs::deleteAll();
        scenemanage& menu = loadMenu();
        // The music is started so that both its stop and its volume of 0 are the handler's doing.
        sound().PlayBackgroundMusic();
        const size_t before = mark();
        (menu.*c.open)();
        EXPECT_EQ(events("haptic medium", before), 1);
        EXPECT_EQ(events("sound selection", before), 1);
        EXPECT_FALSE(music().isPlaying());
        EXPECT_EQ(music().volume(), 0);
        // Only the butterfly workshop stores played2, the key that keeps the new2 badge hidden at
        // the next start of the menu.
        EXPECT_EQ(Prefs::getInt("played2"), c.played2);
        frames(1);
        EXPECT_EQ(platform::SceneManager::activeSceneIndex(), c.scene);
    }
}

TEST_F(scenemanageTest, TheFirstTouchOnTheSelectorStopsTheContentAnimation) {
    scenemanage& menu = loadMenu();
    auto* animator = menu.content->getComponent<platform::Animator>();
    // A pushed event is handled by the next frame, so each push here is followed by frames(1).
    engine.input().push({platform::InputEventKind::PointerDown, {10, 10}});
    frames(1);
    EXPECT_TRUE(animator->enabled()) << "the selector is hidden";
    // The finger is lifted again, so that the later press counts as a new touch and not as one
    // still held from before the selector opened.
    engine.input().push({platform::InputEventKind::PointerUp, {10, 10}});
    frames(1);

    menu.playbutton();
    EXPECT_FALSE(menu.titlepanel->activeSelf());
    EXPECT_TRUE(menu.sceneselector->activeSelf());
    // Showing the selector is not enough to stop the animation; these frames pass without a touch
    // to prove it.
    frames(3);
    EXPECT_TRUE(animator->enabled()) << "no touch yet";
    engine.input().push({platform::InputEventKind::PointerDown, {10, 10}});
    frames(1);
    EXPECT_FALSE(animator->enabled());
}

TEST_F(scenemanageTest, AMissingReferenceSkipsOnlyItsStep) {
    scenemanage& menu = loadMenu();
    menu.titlepanel.reset();
    // Two materials leave positions 0 and 1, so the position 3 that playscene4 wants is out of
    // range.
    menu.mat.resize(2);
    const size_t before = mark();
    menu.playbutton();
    EXPECT_EQ(errors("Missing reference: scenemanage.titlepanel", before), 1);
    EXPECT_TRUE(menu.sceneselector->activeSelf());

    menu.playscene4();
    EXPECT_EQ(errors("Missing reference: scenemanage.mat", before), 1);
    EXPECT_TRUE(menu.activitypanel->activeSelf());
    // The number is still stored although the material step was skipped, and the panel still
    // opens.
    EXPECT_EQ(slime::test::scenenumber, 4);
}

// The real scene 1, laid out on the 540 x 960 window.
class MainMenuSceneTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        platform::Screen::setSize(540, 960);
        startGame({{"main menu", slime::buildMainMenu}});
        // Set between starting the game and loading the scene, because the menu reads its unlock
        // flags as it starts.
        Prefs::setInt("scene1", 1);
        load(1);
        menu = engine.findObjectsOfType<scenemanage>().front();
        // Lets the first five seconds of the scene pass before any test acts; the layout test then
        // expects the title panel on show.
        runFor(5.1);
    }

    // Returns the first object of this name, hidden ones included, or null when there is none. The
    // callback returns false to end the search.
    GameObject* find(const std::string& name) {
        GameObject* found = nullptr;
        engine.forEachObject(
            [&](GameObject* o) {
                if (o->name() == name) {
                    found = o;
                    return false;
                }
                return true;
            },
            true);
        return found;
    }

    // The controls shown now under `root`, by name, with their screen rects.
    static std::vector<std::pair<std::string, platform::UiRect>> shownControls(GameObject& root) {
        std::vector<std::pair<std::string, platform::UiRect>> out;
        for (platform::Selectable* s : root.getComponentsInChildren<platform::Selectable>()) {
            out.emplace_back(s->gameObject().name(),
                             s->gameObject().getComponent<platform::RectTransform>()->screenRect());
        }
        return out;
    }

    // Inside the screen, clear of the banner's strip at its bottom, at least 80 pixels across on the
    // reference screen (and as much larger as the screen is), and clear of every other control shown with it.
    static void expectPlayable(const std::vector<std::pair<std::string, platform::UiRect>>& controls,
                               const std::string& screen) {
        // An empty list would pass every check in the loops below, so it counts as a failure. The
        // assertion leaves only this helper; the calling test goes on.
        ASSERT_FALSE(controls.empty()) << screen;
        const platform::Vector2 size{static_cast<float>(platform::Screen::width()),
                                     static_cast<float>(platform::Screen::height())};
        const float strip = platform::ads::bannerHeightInPixels(platform::ads::AdSize::banner(), size);
        // The smaller of the two ratios is used. 1080 x 2340 gives 2 and 2.4375, so 160 pixels are
        // required; 540 x 1170 gives 1 and about 1.22, so it stays at 80.
        const float finger = 80.0f * std::min(size.x / 540.0f, size.y / 960.0f);
        for (size_t a = 0; a < controls.size(); ++a) {
            const auto& [name, r] = controls[a];
            EXPECT_GE(r.min().x, 0) << screen << ": " << name;
            EXPECT_LE(r.max().x, size.x) << screen << ": " << name;
            EXPECT_GE(r.min().y, strip) << screen << ": " << name;
            EXPECT_LE(r.max().y, size.y) << screen << ": " << name;
            EXPECT_GE(std::min(r.width, r.height), finger) << screen << ": " << name;
            // Starting after a compares each pair once and never a control with itself.
            for (size_t b = a + 1; b < controls.size(); ++b) {
                const platform::UiRect& o = controls[b].second;
                // Two rects are apart when one ends before the other begins on either axis; shared
                // edges count as apart.
                const bool apart = r.max().x <= o.min().x || o.max().x <= r.min().x || r.max().y <= o.min().y ||
                                   o.max().y <= r.min().y;
                EXPECT_TRUE(apart) << screen << ": " << name << " overlaps " << controls[b].first;
            }
        }
    }

    scenemanage* menu = nullptr;
};

TEST_F(MainMenuSceneTest, EveryScreenOfTheMenuIsPlayableAndClearOfTheBannerOnShortAndTallScreens) {
    // The corner buttons are added to the title and selector lists by hand. Their rects are read
    // anew on each call, because they move with the screen size.
    auto corner = [&] {
        std::vector<std::pair<std::string, platform::UiRect>> out = {
            {"settingbutton", find("settingbutton")->getComponent<platform::RectTransform>()->screenRect()},
            {"adbutton", find("adbutton")->getComponent<platform::RectTransform>()->screenRect()}};
        return out;
    };
    // The first list is taken by value, so appending to it leaves the caller's list unchanged.
    auto with = [](auto a, const auto& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    ASSERT_TRUE(menu->titlepanel->activeInHierarchy());
    for (const platform::Vector2 size : {platform::Vector2{540, 960}, {540, 1170}, {1080, 2340}}) {
        const std::string at =
            std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
        SCOPED_TRACE(at);
        platform::Screen::setSize(static_cast<int>(size.x), static_cast<int>(size.y));
        // The new size reaches the rects only once a frame has laid the screen out again.
        frames(1);
        // True only for the first size: playbutton hides the title for good, and the later sizes
        // begin at the selector.
        if (menu->titlepanel->activeInHierarchy()) {
            expectPlayable(with(corner(), shownControls(*menu->titlepanel)), "title");
            menu->playbutton();
        }
        expectPlayable(with(corner(), shownControls(*menu->sceneselector)), "selector page one");
        menu->nextbutton();
        expectPlayable(with(corner(), shownControls(*menu->sceneselector)), "selector page two");
        // Each screen is closed before the next one opens, so every size starts again from page
        // one of the selector with no panel open.
        menu->backbutton();
        menu->settingpanel();
        expectPlayable(shownControls(*menu->setting), "settings");
        menu->offsetting();
        menu->playscene1();
        expectPlayable(shownControls(*menu->activitypanel), "activity panel");
        menu->closeActivityPanel();
    }
}

TEST_F(MainMenuSceneTest, TheSoundSwitchShowsASpeakerWhileOnAndAMutedOneWhileOff) {
    // Returns the sprite of whichever icon is visible, trying the "on" icon first. The fallback is
    // built as a std::string because a lambda's returns must all have the same type.
    auto shownSpeaker = [&] {
        for (const char* name : {"soundonicon", "soundofficon"}) {
            if (GameObject* icon = find(name); icon->activeInHierarchy()) {
                return icon->getComponent<platform::Image>()->sprite;
            }
        }
        return std::string("none");
    };
    auto* settings = engine.findObjectsOfType<slime::SettingController>().front();
    menu->playbutton();
    menu->settingpanel();
    EXPECT_EQ(shownSpeaker(), slime::assets::sprites::kSoundOn);
    // The handlers act opposite to how their names read: soundonn leaves the muted speaker
    // showing, and soundof brings the plain one back.
    settings->soundonn();
    EXPECT_EQ(shownSpeaker(), slime::assets::sprites::kSoundOff);
    settings->soundof();
    EXPECT_EQ(shownSpeaker(), slime::assets::sprites::kSoundOn);
}

TEST_F(MainMenuSceneTest, EachActivityTileShowsItsOwnPictureAboveItsWordInsideTheTile) {
    namespace sprites = slime::assets::sprites;
    // Pairs each tile's object name with its sprite. The picture object is found by adding
    // "picture" to the tile's name, so "pokeslime" leads to "pokeslimepicture".
    const std::pair<const char*, std::string_view> tiles[] = {
        {"slimepainter", sprites::kActPainter}, {"slimesimulatr", sprites::kActSimulator},
        {"slimeplayer", sprites::kActPlayer},   {"crunchslime", sprites::kActCrunch},
        {"pokeslime", sprites::kActPoke},       {"slimemagnet", sprites::kActMagnet},
        {"racketslime", sprites::kActRacket},   {"Guesstheslime", sprites::kActGuess},
        {"Slimetoy", sprites::kActToy}};
    menu->playbutton();
    // Opens the activity panel, since the pictures must be active in the hierarchy to be checked.
    menu->playscene1();
    for (const platform::Vector2 size : {platform::Vector2{540, 960}, {1080, 2340}}) {
        platform::Screen::setSize(static_cast<int>(size.x), static_cast<int>(size.y));
        frames(1);
        for (const auto& [name, sprite] : tiles) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(static_cast<int>(size.x)));
            GameObject* tile = find(name);
            GameObject* picture = find(std::string(name) + "picture");
            // Stops the test here if a name is missing, as both pointers are dereferenced below.
            ASSERT_TRUE(tile && picture);
            ASSERT_TRUE(picture->activeInHierarchy());
            const auto* image = picture->getComponent<platform::Image>();
            EXPECT_EQ(image->sprite, sprite);
            EXPECT_EQ(image->color, platform::Color::white()) << "the picture keeps its own colours";
            EXPECT_FALSE(image->raycastTarget) << "a press on the picture reaches the tile";
            const platform::UiRect t = tile->getComponent<platform::RectTransform>()->screenRect();
            const platform::UiRect p = picture->getComponent<platform::RectTransform>()->screenRect();
            const platform::UiRect word =
                tile->transform().find("Label")->gameObject().getComponent<platform::RectTransform>()->screenRect();
            EXPECT_GE(p.min().x, t.min().x);
            EXPECT_LE(p.max().x, t.max().x);
            EXPECT_LE(p.max().y, t.max().y);
            // Together with the checks around it this fixes the order from bottom to top: tile
            // edge, word, picture, tile edge.
            EXPECT_GE(p.min().y, word.max().y) << "the word sits under the picture";
            EXPECT_GE(word.min().y, t.min().y);
            EXPECT_GE(p.width, 0.5f * t.width) << "the picture is big enough to choose by";
        }
    }
}

TEST_F(MainMenuSceneTest, BackKeyClosesTheSettingsThenTheActivityPanelAndQuitsOnlyWithNothingOpen) {
    auto back = [&] {
        // Sends one press and lets one frame handle it, so each call closes at most one thing.
        engine.input().push({.kind = platform::InputEventKind::Back});
        frames(1);
    };
    menu->playbutton();
    menu->settingpanel();
    back();
    EXPECT_FALSE(menu->setting->activeSelf());
    EXPECT_FALSE(engine.quitRequested()) << "the press that closed the settings is spent";

    GameObject* ad = find("adbutton");
    // Counted before the ad button is hidden and shown again; a listener added at each showing
    // would raise the number and make one press ask for several ads.
    const int adBindings = ad->getComponent<platform::Button>()->onClick.listenerCount();
    menu->playscene1();
    back();
    EXPECT_FALSE(menu->activitypanel->activeSelf());
    EXPECT_TRUE(menu->settingbutton->activeSelf());
    EXPECT_TRUE(ad->activeSelf());
    EXPECT_EQ(ad->getComponent<platform::Button>()->onClick.listenerCount(), adBindings)
        << "the ad button shown again asks for one ad a press";
    EXPECT_FALSE(engine.quitRequested());

    // Third press, with settings and activity panel both closed, so nothing is left to use it up
    // and it becomes a request to quit.
    back();
    EXPECT_TRUE(menu->sceneselector->activeInHierarchy()) << "nothing open: the selector stays";
    // A false result means there was no panel to close, and that is the case in which the back key
    // quits.
    EXPECT_FALSE(menu->closeOpenPanel());
    EXPECT_TRUE(engine.quitRequested()) << "with nothing open the back key quits";
}

TEST_F(MainMenuSceneTest, EveryControlCallsAHandler) {
    // Counts the buttons visited, so that a scene without buttons cannot pass unnoticed.
    int buttons = 0;
    engine.forEachObject(
        [&](GameObject* o) {
            // play3 is left out of the check; every other button, hidden ones included, needs at
            // least one listener.
            if (auto* b = o->getComponent<platform::Button>(); b != nullptr && o->name() != "play3") {
                ++buttons;
                EXPECT_GT(b->onClick.listenerCount(), 0) << o->name();
            }
            return true;
        },
        true);
    EXPECT_GT(buttons, 0);
}

} // namespace
