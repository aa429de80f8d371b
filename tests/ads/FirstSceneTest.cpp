/*
 * Loads scene 0 through the game's own scene table and checks what it leaves running: the sound
 * manager with its clips, the age dialog, and the managers that live on into the menu. Advertising
 * and the move to scene 1 both wait for the dialog, so the tests load the game, answer the dialog
 * and then let game time pass. The managers are reached through static instance pointers, which
 * must stay the same across scene loads.
 */
#include "ads/AdsUiTestSupport.h"

#include "ads/ConsentManager.h"
#include "assets/sounds/GameClips.h"
#include "platform/ads/overlay/TestAdOverlay.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneTable.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

namespace {

using platform::GameObject;
using platform::ads::TestAdOverlay;
using slime::AdsManager;
using slime::SoundManager;
using slime::VibrationManager;

class FirstScene : public ads_testing::AdsUiTest {
protected:
    // The clips and the scene table are registered before the load is requested, because the scene
    // is built from them. The frame afterwards lets the requested load take place before a test
    // looks at the scene.
    void loadGame() {
        slime::registerGameClips();
        engine.setSceneTable(slime::gameScenes());
        engine.requestSceneLoad(0);
        frames(1);
    }
    // The dialog must be present, since the result of find() is used unchecked. The age is set
    // first and the button then confirms it.
    static void answerTheDialog(float age) {
        auto* consent = GameObject::find("consentDialogue")->getComponent<slime::ConsentManager>();
        consent->OnSliderValueChange(age);
        consent->OnConsentButtonPressed();
    }
    int objectsNamed(const std::string& name) const {
        int n = 0;
        engine.forEachObject(
            [&](GameObject* o) {
                // An object already marked for destruction is left out, so a duplicate manager on
                // its way out does not count as a second one.
                n += o->name() == name && !o->isDestroyPending() ? 1 : 0;
                return true;
            },
            true);
        return n;
    }
};

TEST_F(FirstScene, HoldsTheSoundManagerWithItsSourcesAndEveryClip) {
    loadGame();
    SoundManager* sound = SoundManager::instance;
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->efxSource);
    ASSERT_TRUE(sound->efxBackgrondSource);
    ASSERT_TRUE(sound->BackgroundmusicSource);
    EXPECT_EQ(sound->efxSource->gameObject().name(), "efxSource");
    EXPECT_TRUE(sound->efxBackgrondSource->loop());
    const platform::AudioSource& music = *sound->BackgroundmusicSource;
    ASSERT_NE(music.clip(), nullptr);
    EXPECT_EQ(music.clip()->name(), "music");
    EXPECT_TRUE(music.loop());
    EXPECT_FALSE(music.isPlaying()) << "the settings panel starts the music, not the load";

    // Pairs each field with the name its clip must carry, so two clips assigned the wrong way
    // round are caught as well as a missing one.
    const std::pair<const char*, const SoundManager::Clip*> clips[] = {
        {"paste", &sound->paste},           {"slime", &sound->slime},       {"selection", &sound->selection},
        {"popsound", &sound->popsound},     {"spray", &sound->spray},       {"cutting", &sound->cutting},
        {"nailpolish", &sound->nailpolish}, {"unicorn1", &sound->unicorn1}, {"unicorn2", &sound->unicorn2},
        {"unicorn3", &sound->unicorn3},     {"unicorn4", &sound->unicorn4}, {"unicorn5", &sound->unicorn5},
        {"unicorn6", &sound->unicorn6},     {"poking", &sound->poking},     {"racketupsound", &sound->racketupsound},
        {"crusher1", &sound->crusher1},
    };
    for (const auto& [name, clip] : clips) {
        ASSERT_NE(*clip, nullptr) << name;
        EXPECT_EQ((*clip)->name(), name);
    }
    EXPECT_EQ(sound->slimesound.size(), 4u);
    EXPECT_EQ(sound->crusher.size(), 4u);
    EXPECT_EQ(sound->slimeparticle.size(), 3u);
    // Clip names count from 1 and the list from 0, so index 2 holds "crusher_3".
    EXPECT_EQ(sound->crusher[2]->name(), "crusher_3");
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(FirstScene, ShowsTheAgeDialogAndTheManagersSurviveIntoTheMenu) {
    loadGame();
    ASSERT_TRUE(AdsManager::Instance);
    ASSERT_NE(VibrationManager::instance, nullptr);
    ASSERT_NE(TestAdOverlay::instance(), nullptr);
    ASSERT_NE(GameObject::find("consentDialogue"), nullptr);
    EXPECT_EQ(provider(), nullptr) << "advertising waits for the dialog";
    // Longer than the six-second switch delay, so still being in scene 0 shows that the dialog
    // holds the move back.
    runFor(8);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 0) << "no move before the dialog is answered";

    answerTheDialog(8);
    EXPECT_NE(provider(), nullptr);
    EXPECT_EQ(ads().GetUserCurrentAge(), 8);
    // Just past the six seconds, counted from the answer: the 8 seconds spent waiting before it do
    // not shorten the delay.
    runFor(6.1);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);
    for (const char* name : {"AdsManager", "SoundManager", "VibrationManager", "TestAdOverlay"}) {
        // Exactly one means both that the object survived the move and that the menu did not add
        // another.
        EXPECT_EQ(objectsNamed(name), 1) << name;
    }
    EXPECT_EQ(objectsNamed("consentDialogue"), 0) << "the dialog dies with scene 0";
}

TEST_F(FirstScene, LoadingItAgainKeepsTheFirstManagersAndShowsNoSecondDialog) {
    loadGame();
    // The addresses are kept so that the checks can tell the surviving object from a new one with
    // the same name.
    AdsManager* ads = AdsManager::Instance.get();
    SoundManager* sound = SoundManager::instance;
    VibrationManager* vibration = VibrationManager::instance;
    TestAdOverlay* overlay = TestAdOverlay::instance();
    // The dialog is answered before the second load, so any dialog found afterwards would be a
    // repeated question.
    answerTheDialog(5);

    engine.requestSceneLoad(0);
    frames(2);
    EXPECT_EQ(AdsManager::Instance.get(), ads);
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_EQ(VibrationManager::instance, vibration);
    EXPECT_EQ(TestAdOverlay::instance(), overlay);
    for (const char* name : {"AdsManager", "SoundManager", "VibrationManager", "TestAdOverlay"}) {
        EXPECT_EQ(objectsNamed(name), 1) << name;
    }
    EXPECT_EQ(objectsNamed("consentDialogue"), 0);
}

} // namespace
