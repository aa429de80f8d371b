#pragma once

// The main menu's controller (scene 1): the title panel's play button, the two-page workshop selector
// with its unlock flags and first-time badges, the three play buttons that open the menu's activity
// panel with a finished slime, and the settings panel's open and close buttons. Every handler is a
// public method that the scene binds to a button; most begin with the click feedback.
//
// Unlock flags: "scene1", "scene2", "scene4" (ints in the preference store, written as 1 by a workshop's
// end and never cleared) make play1, play2, play4 interactable when the menu starts; a play button is
// never made non-interactable here, so it keeps the state the scene gives it until its flag is 1.
// Badges: "btnnew" 0 shows `nxtnew` on the next-page button until the first press of `nextbutton`;
// "played2" 0 shows `new2` on the butterfly entry until the butterfly workshop is entered.
//
// The back key (Escape on desktop) closes the panel that is open, settings first (closeOpenPanel), and
// marks the press as used (Input::useBackKey); with no panel open it does nothing here, and the menu's
// QuitAPP, which leaves used presses alone, ends the game.
//
// The menu's state lives in the scene only: every load of scene 1 starts on page one with the flags and
// badges read afresh. A scene load asked for by a handler happens at the start of the next frame, so the
// steps after it still run in the menu.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"

#include <vector>

namespace slime {

class scenemanage : public platform::Component {
public:
    /// The selector's content; its Animator is disabled at the first touch while the selector shows.
    platform::Ref<platform::GameObject> content;
    /// Page one's first entry (unicorn).
    platform::Ref<platform::GameObject> SCENE1;
    /// Page one's second entry (rainbow).
    platform::Ref<platform::GameObject> SCENE2;
    /// Not touched by any handler.
    platform::Ref<platform::GameObject> SCENE3;
    /// Page two's entry (butterfly).
    platform::Ref<platform::GameObject> SCENE4;
    /// Hidden when a play button opens the activity panel.
    platform::Ref<platform::GameObject> settingbutton;
    /// The workshop selector panel.
    platform::Ref<platform::GameObject> sceneselector;
    /// The settings panel.
    platform::Ref<platform::GameObject> setting;
    /// Not touched by any handler.
    platform::Ref<platform::GameObject> loading;
    /// The title panel with the play button.
    platform::Ref<platform::GameObject> titlepanel;
    /// Hidden together with the settings button.
    platform::Ref<platform::GameObject> adbutton;
    /// Slime materials for the play buttons: entries 0, 1 and 3 are used (four expected).
    std::vector<platform::MaterialPtr> mat;
    /// The menu's activity panel.
    platform::Ref<platform::GameObject> activitypanel;
    /// Play buttons of the workshops' slimes; play3 is not touched.
    platform::Ref<platform::GameObject> play1, play2, play3, play4;
    /// First-time badges; only new2 (on the butterfly entry) is used.
    platform::Ref<platform::GameObject> new1, new2;
    /// The selector's next-page button; its TweenAnimation pulses until the first press.
    platform::Ref<platform::Button> next;
    /// The first-time badge on the next-page button.
    platform::Ref<platform::GameObject> nxtnew;
    /// The selector's previous-page button.
    platform::Ref<platform::Button> back;

    /// Reads "scene1", "scene2", "scene4" and makes play1, play2, play4 interactable for each that is 1.
    void setbuttonactive();
    /// Feedback; hides the title panel and shows the selector.
    void playbutton();
    /// Feedback; stops the music; loads the unicorn workshop (scene 2).
    void unicornscene1();
    /// Feedback; stops the music; loads the rainbow workshop (scene 3).
    void rainbowscene2();
    /// Stores "played2" = 1; feedback; stops the music; loads the butterfly workshop (scene 4).
    void Butterflyscene4();
    /// Feedback; hides the settings and ad buttons; shows the activity panel with the unicorn slime (mat 0, 1).
    void playscene1();
    /// As playscene1 with the rainbow slime (mat 1, number 2).
    void playscene2();
    /// As playscene1 with the butterfly slime (mat 3, number 4).
    void playscene4();
    /// Feedback; shows the settings panel.
    void settingpanel();
    /// Feedback; hides the settings panel.
    void offsetting();
    /// Feedback; shows page two; on the first press ever also stores "btnnew" = 1, hides the badge and ends
    /// the button's pulse by destroying its TweenAnimation.
    void nextbutton();
    /// Feedback; shows page one.
    void backbutton();
    /// Feedback; hides the menu's activity panel and shows the settings and ad buttons again, back on
    /// the selector the play button was pressed on.
    void closeActivityPanel();
    /// What the back key (Escape) does in the menu: closes the open panel, the settings (as offsetting)
    /// before the activity panel, and returns true; returns false, doing nothing, when none is open, so
    /// a quit rule of the back key can take it from there.
    bool closeOpenPanel();

protected:
    void start() override;
    void update() override;

private:
    void openActivityPanel(int materialIndex, int sceneNumber);
    void loadWorkshop(int sceneIndex);

    int scene1 = 0;
    int scene2 = 0;
    int scene3 = 0; // kept from the scene data's layout; never read
    int scene4 = 0;
};

} // namespace slime
