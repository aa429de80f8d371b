/*
 * Moves the player between the activity scenes, the main menu and the panel laid over a running
 * activity, keeping music and feedback in step. The activity handlers differ only in the index
 * they give loadActivity, which stops the music; homebutton and backbutton start it again. The
 * ads, sound and haptics managers are looked up at each use and skipped when absent.
 */
#include "shell/activitymanager.h"

#include "ads/AdsManager.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "shell/ClickFeedback.h"
#include "shell/SceneSteps.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

namespace slime {

void activitymanager::start() {
    if (AdsManager* ads = adsManager()) {
        ads->ShowBanner({}, {}, {});
    }
}

// The index is a position in the scene table (slimepainter passes 5, Slimetoy 13), so reordering
// the scenes means changing the handlers too.
void activitymanager::loadActivity(int sceneIndex) {
    if (SoundManager* sound = soundManager()) {
        sound->StopBackgroundMusic();
    }
    clickFeedback();
    platform::SceneManager::loadScene(sceneIndex);
}

void activitymanager::slimepainter() {
    loadActivity(5);
}

void activitymanager::slimesimulatr() {
    loadActivity(6);
}

void activitymanager::slimeplayer() {
    loadActivity(7);
}

void activitymanager::crunchslime() {
    loadActivity(8);
}

void activitymanager::pokeslime() {
    loadActivity(9);
}

void activitymanager::slimemagnet() {
    loadActivity(10);
}

void activitymanager::racketslime() {
    loadActivity(11);
}

void activitymanager::Guesstheslime() {
    loadActivity(12);
}

void activitymanager::Slimetoy() {
    loadActivity(13);
}

void activitymanager::homebutton() {
    setActive(activity, "activitymanager.activity", false);
    if (VibrationManager* haptics = vibrationManager()) {
        haptics->Vibrate();
    }
    platform::SceneManager::loadScene(1);
    if (SoundManager* sound = soundManager()) {
        sound->PlayBackgroundMusic();
    }
}

void activitymanager::backbutton() {
    // While this flag is 1, scene 12's loading screen hides at once; storing 0 brings the bar back
    // on the next entry.
    if (platform::SceneManager::activeSceneIndex() == 12) {
        platform::Prefs::setInt("Guessadloaded", 0);
    }
    clickFeedback();
    setActive(backpanel, "activitymanager.backpanel", false);
    setActive(activitypanel, "activitymanager.activitypanel", true);
    setActive(colliderplane, "activitymanager.colliderplane", true);
    if (SoundManager* sound = soundManager()) {
        sound->PlayBackgroundMusic();
    }
}

} // namespace slime
