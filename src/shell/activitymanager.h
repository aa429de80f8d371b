#pragma once

// The activity panel: one on the main menu's panel, one at the end of each workshop and one in each
// activity scene. Its nine activity buttons load the slime activities (scenes 5 to 13) with the slime the
// static pair on `test` names; its home button goes back to the main menu; in an activity scene its back
// button brings the panel back over the scene so another activity can be chosen. When the panel first
// shows (its start) it asks the ads facade for the banner.
//
// Feedback (haptic, then click sound) precedes every load except home's, which gives the haptic alone.
// A load asked for by a handler happens at the start of the next frame, so the steps after it (home's
// music restart) still run in the old scene.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace slime {

class activitymanager : public platform::Component {
public:
    /// Not touched by any handler (the menu's controller object, where there is one).
    platform::Ref<platform::GameObject> scenemanager;
    /// Hidden by homebutton.
    platform::Ref<platform::GameObject> activity;
    /// The panel with the activity buttons; shown by backbutton.
    platform::Ref<platform::GameObject> activitypanel;
    /// The in-activity bar with the back button; hidden by backbutton.
    platform::Ref<platform::GameObject> backpanel;
    /// Shown with the panel by backbutton.
    platform::Ref<platform::GameObject> colliderplane;

    /// Stops the music; feedback; loads the slime painter (scene 5).
    void slimepainter();
    /// The same for the slime simulator (scene 6).
    void slimesimulatr();
    /// The same for the slime player (scene 7).
    void slimeplayer();
    /// The same for crunch slime (scene 8).
    void crunchslime();
    /// The same for poke slime (scene 9).
    void pokeslime();
    /// The same for the slime magnet (scene 10).
    void slimemagnet();
    /// The same for racket slime (scene 11).
    void racketslime();
    /// The same for guess the slime (scene 12).
    void Guesstheslime();
    /// The same for the slime toy (scene 13).
    void Slimetoy();
    /// Hides `activity`; a haptic with no click sound; loads the main menu; starts the music at volume 1.
    void homebutton();
    /// In scene 12 stores "Guessadloaded" = 0; feedback; hides `backpanel`; shows `activitypanel` and
    /// `colliderplane`; starts the music at volume 1.
    void backbutton();

protected:
    void start() override;

private:
    void loadActivity(int sceneIndex);
};

} // namespace slime
