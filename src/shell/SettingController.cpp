/*
 * Turns taps on the settings panel into changes of the sound and haptics managers, the icons and
 * the stored choices. The start step reads the stored values and runs the same handlers as a tap,
 * so restoring and switching share one path. The managers are looked up on each call and may be
 * absent; icons and stored values are updated all the same.
 */
#include "shell/SettingController.h"

#include "ads/AdsManager.h"
#include "platform/prefs/Prefs.h"
#include "shell/ClickFeedback.h"
#include "shell/ParentalGate.h"
#include "shell/SceneSteps.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"

namespace slime {

using platform::Prefs;

void SettingController::start() {
    const int sound = Prefs::getInt("Sound");
    if (sound == 0) {
        // The handler writes back the 0 it was chosen by, so restoring does not change the store.
        // A first run, with no key yet, also lands here and starts with sound on.
        soundof();
    } else if (sound == 1) {
        soundonn();
    }
    const int vibration = Prefs::getInt("vibration");
    if (vibration == 0) {
        vibratrationof();
    }
    if (vibration == 1) {
        vibrationonn();
    }
}

void SettingController::soundof() {
    if (SoundManager* s = soundManager()) {
        s->PlayBackgroundMusic();
        s->PlayEfxWithVolume();
    }
    if (VibrationManager* haptics = vibrationManager()) {
        haptics->Vibrate();
    }
    // One icon is hidden as the other is shown, so the pair never shows both states once a handler
    // has run with both references set.
    setActive(soundoff, "SettingController.soundoff", false);
    setActive(soundon, "SettingController.soundon", true);
    Prefs::setInt("Sound", 0);
}

void SettingController::soundonn() {
    if (SoundManager* s = soundManager()) {
        s->StopBackgroundMusic();
        s->StopEfxWithVolume();
    }
    if (VibrationManager* haptics = vibrationManager()) {
        haptics->Vibrate();
    }
    setActive(soundon, "SettingController.soundon", false);
    setActive(soundoff, "SettingController.soundoff", true);
    Prefs::setInt("Sound", 1);
}

void SettingController::vibratrationof() {
    VibrationManager* haptics = vibrationManager();
    if (haptics != nullptr) {
        haptics->Vibrate();
    }
    setActive(vibrationoff, "SettingController.vibrationoff", false);
    setActive(vibrationon, "SettingController.vibrationon", true);
    if (haptics != nullptr) {
        // The flag lives on the manager and is not stored there; the preference written below is
        // what lets the next start set it again.
        haptics->isVibrate = true;
    }
    Prefs::setInt("vibration", 0);
}

void SettingController::vibrationonn() {
    setActive(vibrationon, "SettingController.vibrationon", false);
    setActive(vibrationoff, "SettingController.vibrationoff", true);
    if (VibrationManager* haptics = vibrationManager()) {
        haptics->isVibrate = false;
    }
    Prefs::setInt("vibration", 1);
}

void SettingController::setting() {
    setActive(settingpanel, "SettingController.settingpanel", true);
}

void SettingController::crossbtn() {
    setActive(settingpanel, "SettingController.settingpanel", false);
}

void SettingController::privacyPolicy() {
    // The address is the build's one setting for it, kept on the ads facade; openUrl reports a bad one.
    // The page lies outside the game, so a grown-up opens it through the gate.
    if (AdsManager* ads = adsManager()) {
        // Only the link is handed over here; opening the page is left to the gate.
        ParentalGate::openBehindGate(ads->privacyPolicyLink);
    }
}

} // namespace slime
