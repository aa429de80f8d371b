#pragma once

// The slime simulator's creation, ASMR and sound screens in scene 6, laid out like the menu: a title
// along the top beside the back button, a coral close button at the top right, and a white card of big
// buttons above the banner's strip, leaving the sheet free to squish in between. Each screen starts
// hidden; its show() (UICreate, UIASMR, UISound) brings it up and sets UIMain's state (the strip
// screen, UISimulator, shows them through its own showScreen, which activates the same objects), its
// close button (or completing a slime) hides it, and then its onClosed runs: the scene's way back to
// the strip screen (setOnClosed).
//
// Objects (scenarios address them by these names):
//   "createscreen"  UICreate: "createtitle", "createclose", the preview frame "createring" (with the
//                   see-through "createdim*" around it), the card "createpanel" with the tabs
//                   "tabCondition", "tabColor", "tabDecoration", "tabSound", the hint "createhint", the
//                   option rows "conditionList" ("condition1".."condition3"), "colorList" ("color1"..
//                   "color7"), "decorationList" ("decoration1".."decoration5"), "soundList" ("soundPrev",
//                   "soundPrevName", "soundName", "soundNextName", "soundNext"), and "createDone";
//                   the dialogs "createSaveDialog" ("createSave", "createNotYet") and "createQuitDialog"
//                   ("createLeave", "createStay")
//   "asmrscreen"    UIASMR: "asmrroot" (hidden for the screenshot) with "asmrtitle", "asmrclose" and the
//                   card "asmrpanel": "asmrPicture1".."asmrPicture3" (marks "asmrSel1".."asmrSel3"),
//                   "asmrGallery", "asmrSave"; the dialog "asmrSavedDialog" with "asmrSavedOk"
//   "soundscreen"   UISound with its looping AudioSource: "soundtitle", "soundclose", the card
//                   "soundpanel" with "soundRain", "soundForest", "soundWaves", "soundFire"

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

#include <functional>

namespace slime {

class UIASMR;
class UICreate;
class UIMain;
class UISound;

/// The three screens the scene made.
struct SimulatorScreens {
    UICreate* create = nullptr;
    UIASMR* asmr = nullptr;
    UISound* sound = nullptr;
    /// What runs after any of them closes.
    void setOnClosed(const std::function<void()>& closed) const;
};

/// Builds the three screens under `canvas` (hidden), wired to `main`.
SimulatorScreens buildSimulatorScreens(platform::Transform& canvas, UIMain& main);

} // namespace slime
