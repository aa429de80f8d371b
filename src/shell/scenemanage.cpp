/*
 * Turns the main menu's buttons into panel switches, stored flags and scene loads. start applies
 * the stored unlocks and badges once; from then on the handlers change what shows, while update
 * serves the back key and stops the selector's animation at a touch. Workshops are entered through
 * loadWorkshop, whereas the play buttons go through openActivityPanel, which fills the static pair
 * on test that the activity scenes read. Those two helpers give the click feedback themselves, so
 * their callers must not add it again.
 */
#include "shell/scenemanage.h"

#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Animator.h"
#include "platform/tween/TweenAnimation.h"
#include "shell/ClickFeedback.h"
#include "shell/SceneSteps.h"
#include "shell/SoundManager.h"
#include "shell/test.h"
#include "workshop/Butterflysceneconrtoller.h"

#include <string>

namespace slime {

using platform::Prefs;

void scenemanage::start() {
    setbuttonactive();
    platform::Log::info("LOADED AGAIN");
    if (Prefs::getInt("btnnew") == 0) {
        setActive(nxtnew, "scenemanage.nxtnew", true);
    }
    if (Prefs::getInt("played2") == 0) {
        setActive(new2, "scenemanage.new2", true);
    }
}

// The keys must match the unlock table in test.cpp, which pairs scene 2 with "scene1", scene 3
// with "scene2" and scene 4 with "scene4".
void scenemanage::setbuttonactive() {
    scene1 = Prefs::getInt("scene1");
    scene2 = Prefs::getInt("scene2");
    scene4 = Prefs::getInt("scene4");
    if (scene1 == 1) {
        setInteractable(play1, "scenemanage.play1", true);
    }
    if (scene2 == 1) {
        setInteractable(play2, "scenemanage.play2", true);
    }
    if (scene4 == 1) {
        setInteractable(play4, "scenemanage.play4", true);
    }
}

// closeOpenPanel closes a panel as part of its test, so it must stay behind the key check; with
// the two swapped, open panels would shut on the next frame. A back key press does not end the
// update: the pointer check still runs.
void scenemanage::update() {
    // A press that closed a panel is spent: the menu's quit rule must not also end the game with it.
    if (platform::Input::backKeyDown() && closeOpenPanel()) {
        platform::Input::useBackKey();
    }
    if (!platform::Input::pointerDown()) {
        return;
    }
    platform::GameObject* selector = platform::required(sceneselector, "scenemanage.sceneselector");
    // activeInHierarchy also covers a hidden parent, so presses on the title panel leave the
    // content's Animator running.
    if (selector == nullptr || !selector->activeInHierarchy()) {
        return;
    }
    platform::GameObject* c = platform::required(content, "scenemanage.content");
    if (c == nullptr) {
        return;
    }
    if (auto* animator = c->getComponent<platform::Animator>()) {
        // Nothing here enables it again, so later presses merely repeat the call until the menu is
        // loaded anew.
        animator->setEnabled(false);
    } else {
        platform::Log::error("Missing reference: scenemanage.content has no Animator");
    }
}

void scenemanage::playbutton() {
    clickFeedback();
    setActive(titlepanel, "scenemanage.titlepanel", false);
    setActive(sceneselector, "scenemanage.sceneselector", true);
}

// Handler names carry the slime's number, not the scene index passed here: unicornscene1 loads 2,
// rainbowscene2 loads 3 and Butterflyscene4 loads 4.
void scenemanage::loadWorkshop(int sceneIndex) {
    clickFeedback();
    if (SoundManager* sound = soundManager()) {
        sound->StopBackgroundMusic();
    }
    platform::SceneManager::loadScene(sceneIndex);
}

void scenemanage::unicornscene1() {
    loadWorkshop(2);
}

void scenemanage::rainbowscene2() {
    loadWorkshop(3);
}

void scenemanage::Butterflyscene4() {
    // start shows the new2 badge only while this is 0, so the next menu load leaves it as the
    // scene has it.
    Prefs::setInt("played2", 1);
    loadWorkshop(4);
}

// The two arguments travel together, the number being the material index plus one: (0, 1), (1, 2)
// and (3, 4).
void scenemanage::openActivityPanel(int materialIndex, int sceneNumber) {
    clickFeedback();
    setActive(settingbutton, "scenemanage.settingbutton", false);
    setActive(adbutton, "scenemanage.adbutton", false);
    setActive(activitypanel, "scenemanage.activitypanel", true);
    // The cast keeps the comparison signed. With three materials, index 3 fails 3 < 3: the error
    // line is written, the material keeps its earlier value and the number is set all the same.
    if (materialIndex < static_cast<int>(mat.size())) {
        test::scenematerial = mat[materialIndex];
    } else {
        platform::Log::error("Missing reference: scenemanage.mat has no entry " + std::to_string(materialIndex));
    }
    test::scenenumber = sceneNumber;
}

void scenemanage::playscene1() {
    openActivityPanel(0, 1);
}

void scenemanage::playscene2() {
    openActivityPanel(1, 2);
}

void scenemanage::playscene4() {
    // The butterfly controller keeps a pair of its own, which this button sets as well.
    openActivityPanel(3, 4);
    // Copies the pair that openActivityPanel has just written, so these lines must follow that
    // call.
    Butterflysceneconrtoller::scenematerial = test::scenematerial;
    Butterflysceneconrtoller::scenenumber = test::scenenumber;
}

void scenemanage::settingpanel() {
    clickFeedback();
    setActive(setting, "scenemanage.setting", true);
}

void scenemanage::offsetting() {
    clickFeedback();
    setActive(setting, "scenemanage.setting", false);
}

void scenemanage::nextbutton() {
    clickFeedback();
    setActive(SCENE1, "scenemanage.SCENE1", false);
    setActive(SCENE2, "scenemanage.SCENE2", false);
    setActive(SCENE4, "scenemanage.SCENE4", true);
    setInteractable(back, "scenemanage.back", true);
    setInteractable(next, "scenemanage.next", false);
    // The page turn above happens on every press; what follows belongs to the first press ever, as
    // the stored 1 ends later ones here.
    if (Prefs::getInt("btnnew") != 0) {
        return;
    }
    Prefs::setInt("btnnew", 1);
    setActive(nxtnew, "scenemanage.nxtnew", false);
    if (platform::Button* button = platform::required(next, "scenemanage.next")) {
        // Destroys the tween component alone; the button stays, and backbutton makes it
        // interactable again.
        platform::destroy(button->gameObject().getComponent<platform::TweenAnimation>());
    }
}

// Mirrors nextbutton's page turn: after either handler exactly one of back and next is
// interactable, provided both references are set.
void scenemanage::backbutton() {
    clickFeedback();
    setActive(SCENE1, "scenemanage.SCENE1", true);
    setActive(SCENE2, "scenemanage.SCENE2", true);
    setActive(SCENE4, "scenemanage.SCENE4", false);
    setInteractable(back, "scenemanage.back", false);
    setInteractable(next, "scenemanage.next", true);
}

// Reverses the three visibility changes of openActivityPanel but leaves the chosen slime in test's
// statics until something else overwrites it.
void scenemanage::closeActivityPanel() {
    clickFeedback();
    setActive(activitypanel, "scenemanage.activitypanel", false);
    setActive(settingbutton, "scenemanage.settingbutton", true);
    setActive(adbutton, "scenemanage.adbutton", true);
}

// Closes at most one panel per call: with both open, the first press shuts the settings and the
// second the activity panel. A null reference counts as closed. Going through the button handlers
// gives the key the same click feedback.
bool scenemanage::closeOpenPanel() {
    // The settings panel lies over everything else of the menu, so it is the one a child sees.
    if (platform::GameObject* panel = setting.get(); panel != nullptr && panel->activeInHierarchy()) {
        offsetting();
        return true;
    }
    if (platform::GameObject* panel = activitypanel.get(); panel != nullptr && panel->activeInHierarchy()) {
        closeActivityPanel();
        return true;
    }
    return false;
}

} // namespace slime
