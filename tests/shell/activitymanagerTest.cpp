/*
 * Calls the activity panel's button handlers directly and checks the music, feedback events,
 * preferences and scene loads that follow, then checks the layout and button bindings of a built
 * placeholder scene. The first fixture registers thirteen scenes with the same builder, so only
 * the scene index tells one activity from another. A test loads a scene, takes a mark in the log,
 * calls a handler and counts the entries written since. A requested scene becomes active on the
 * next frame, so its index is read after frames(1).
 */
#include "shell/activitymanager.h"

#include "ShellTestSupport.h"
#include "platform/device/Screen.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Ui.h"
#include "scenes/ActivityPlaceholder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using shell_testing::efx;
using shell_testing::music;
using shell_testing::sound;

using platform::GameObject;
using platform::Prefs;
using slime::activitymanager;

// An activity scene's panel as the scene gives it: the panel hidden, the back bar and the screen shown.
void buildPanelScene(platform::Scene& scene) {
    GameObject* panel = scene.createObject("activitypanel");
    auto* manager = panel->addComponent<activitymanager>();
    manager->activity = scene.createObject("activity");
    manager->activitypanel = panel;
    manager->backpanel = scene.createObject("backpanel");
    manager->colliderplane = scene.createObject("colliderplane");
    manager->colliderplane->setActive(false);
    // Hidden at the start, so the manager asks for no banner until backbutton shows the panel; the
    // banner test relies on this.
    panel->setActive(false);
}

class activitymanagerTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        std::vector<platform::SceneEntry> scenes;
        // Entries count from 1, so the number in the name is also the index passed to load.
        // Thirteen are needed because Slimetoy opens scene 13.
        for (int i = 1; i <= 13; ++i) {
            scenes.push_back({"activity " + std::to_string(i), buildPanelScene});
        }
        startGame(std::move(scenes));
    }
    activitymanager& loadPanel(int index) {
        load(index);
        // The panel starts hidden, so the search has to include inactive objects; each scene holds
        // one manager, which makes front() enough.
        return *engine.findObjectsOfType<activitymanager>(true).front();
    }
};

TEST_F(activitymanagerTest, ActivityButtonsStopTheMusicGiveFeedbackAndLoadTheirScene) {
    struct Case {
        void (activitymanager::*open)();
        int scene;
    };
    for (const Case& c : {Case{&activitymanager::slimepainter, 5}, Case{&activitymanager::slimesimulatr, 6},
                          Case{&activitymanager::slimeplayer, 7}, Case{&activitymanager::crunchslime, 8},
                          Case{&activitymanager::pokeslime, 9}, Case{&activitymanager::slimemagnet, 10},
                          Case{&activitymanager::racketslime, 11}, Case{&activitymanager::Guesstheslime, 12},
                          Case{&activitymanager::Slimetoy, 13}}) {
        activitymanager& panel = loadPanel(1);
        // Music has to be playing first, or the check that the button stopped it would pass
        // without the button doing anything.
        sound().PlayBackgroundMusic();
        const size_t before = mark();
        (panel.*c.open)();
        EXPECT_FALSE(music().isPlaying()) << c.scene;
        EXPECT_EQ(events("haptic medium", before), 1) << c.scene;
        EXPECT_EQ(events("sound selection", before), 1) << c.scene;
        EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1) << "the load waits for the next frame";
        frames(1);
        EXPECT_EQ(platform::SceneManager::activeSceneIndex(), c.scene);
    }
}

TEST_F(activitymanagerTest, HomeGivesAHapticButNoClickSoundAndRestartsTheMusic) {
    activitymanager& panel = loadPanel(9);
    // Stopped first, so music heard afterwards can only come from homebutton.
    sound().StopBackgroundMusic();
    const size_t before = mark();
    panel.homebutton();
    EXPECT_FALSE(panel.activity->activeSelf());
    EXPECT_EQ(events("haptic medium", before), 1);
    EXPECT_EQ(events("sound selection", before), 0);
    EXPECT_FALSE(efx().isPlaying());
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().volume(), 1);
    frames(1);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);
    EXPECT_TRUE(music().isPlaying()) << "the music goes on into the menu";
}

TEST_F(activitymanagerTest, BackBringsThePanelBackAndClearsTheRetryFlagOnlyInGuessTheSlime) {
    struct Case {
        int scene;
        int guessadloadedAfter;
    };
    // Scene 12 clears the flag to 0, while 9 and 11 leave it at 1. The flag is set again in every
    // round because the first one ends with it at 0.
    for (const Case& c : {Case{12, 0}, Case{9, 1}, Case{11, 1}}) {
        activitymanager& panel = loadPanel(c.scene);
        Prefs::setInt("Guessadloaded", 1);
        sound().StopBackgroundMusic();
        const size_t before = mark();
        panel.backbutton();
        EXPECT_EQ(Prefs::getInt("Guessadloaded"), c.guessadloadedAfter) << c.scene;
        EXPECT_FALSE(panel.backpanel->activeSelf());
        EXPECT_TRUE(panel.activitypanel->activeSelf());
        EXPECT_TRUE(panel.colliderplane->activeSelf());
        EXPECT_EQ(events("haptic medium", before), 1);
        EXPECT_EQ(events("sound selection", before), 1);
        EXPECT_TRUE(music().isPlaying());
        EXPECT_EQ(music().volume(), 1);
    }
}

TEST_F(activitymanagerTest, ThePanelAsksForTheBannerWhenItFirstShows) {
    runFor(1); // the facade's service is up
    activitymanager& panel = loadPanel(9);
    // Two frames pass with the panel hidden, so a request made too early would already be in the
    // log.
    frames(2);
    const std::string asked = "AdsManager : Loading Banner Ad... AdsManager (AdMobAdsProvider)";
    EXPECT_EQ(infos(asked), 0) << "the panel is hidden";
    panel.backbutton();
    frames(1);
    EXPECT_EQ(infos(asked), 1);
    // Further frames show that the request is made once and not on each update.
    frames(5);
    EXPECT_EQ(infos(asked), 1);
}

TEST_F(activitymanagerTest, WithoutTheManagersEachStepThatNeedsOneIsSkippedWithOneLine) {
    activitymanager& panel = loadPanel(12);
    platform::destroy(&sound().gameObject());
    platform::destroy(&slime::VibrationManager::instance->gameObject());
    // The mark is taken after this frame, so nothing logged while the two managers go away is
    // counted below.
    frames(1);
    const size_t before = mark();
    panel.backbutton();
    EXPECT_EQ(errors("Missing reference: SoundManager.instance", before), 2); // the click sound and the music
    EXPECT_EQ(errors("Missing reference: VibrationManager.instance", before), 1);
    EXPECT_TRUE(panel.activitypanel->activeSelf());
    panel.Guesstheslime();
    frames(1);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 12);
}

// A stand-in scene as the scene table builds it, on the 540 x 960 window.
class ActivityPlaceholderTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        // The size is set before the scene is loaded, so the rects are laid out for this window.
        platform::Screen::setSize(540, 960);
        startGame(
            {{"menu", {}}, {"stand-in", slime::activityPlaceholder({"Slime Painter", platform::Color::white()})}});
        load(2);
    }
    static std::vector<std::pair<std::string, platform::UiRect>> controls(GameObject& root) {
        std::vector<std::pair<std::string, platform::UiRect>> out;
        for (auto* s : root.getComponentsInChildren<platform::Selectable>()) {
            out.emplace_back(s->gameObject().name(),
                             s->gameObject().getComponent<platform::RectTransform>()->screenRect());
        }
        return out;
    }
};

TEST_F(ActivityPlaceholderTest, TheBackBarAndThePanelAreBoundAndPlayable) {
    activitymanager& panel = *engine.findObjectsOfType<activitymanager>(true).front();
    EXPECT_EQ(panel.activity->name(), "activity");
    EXPECT_EQ(panel.backpanel->name(), "backpanel");
    EXPECT_EQ(panel.colliderplane->name(), "colliderplane");
    ASSERT_FALSE(panel.activitypanel->activeSelf());

    for (GameObject* root : {panel.backpanel.get(), panel.activitypanel.get()}) {
        root->setActive(true);
        for (const auto& [name, r] : controls(*root)) {
            EXPECT_GE(r.min().x, 0) << name;
            EXPECT_LE(r.max().x, 540) << name;
            // Y grows upwards, so the smallest y is the control's lower edge and must clear the
            // bottom 100 pixels.
            EXPECT_GE(r.min().y, 100) << name << " lies in the banner's strip";
            EXPECT_LE(r.max().y, 960) << name;
            EXPECT_GE(std::min(r.width, r.height), 80) << name;
        }
    }
    int unbound = 0;
    for (auto* b : engine.findObjectsOfType<platform::Button>(true)) {
        // The comparison adds 1 for a button without listeners and 0 for the others.
        unbound += b->onClick.listenerCount() == 0;
    }
    EXPECT_EQ(unbound, 0);
}

TEST_F(ActivityPlaceholderTest, TheLoadingScreenCoversTheSceneForThreeSeconds) {
    GameObject* screen = platform::GameObject::find("loadingpanel");
    ASSERT_NE(screen, nullptr);
    // 2.9 s and then 3.1 s bracket the three-second end without depending on the exact frame that
    // reaches it.
    runFor(2.9);
    EXPECT_TRUE(screen->activeSelf());
    runFor(0.2);
    EXPECT_FALSE(screen->activeSelf());
}

} // namespace
