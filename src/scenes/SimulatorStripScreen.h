#pragma once

// The slime simulator's strip screen as scene 6 lays it out on the activity canvas (1080 x 1920
// units): "UISimulator" (inactive until the intro closes) over the sheet, with
//   "MainBg"          a see-through pink veil over the sheet while the child chooses,
//   "TopPanel"        a row under the back button: "btnCreate", "btnASMR", "btnSound" (the other
//                     screens; each shows only when the scene gave its screen) and the sound toggle
//                     "m_togSound" (on: touches are quiet),
//   "SelectionPanel"  a white card above the banner: "Pick a slime!" and the strip "slimestrip", whose
//                     content "Content" holds the 100-unit cells at 2.8 times, so each is 280 units
//                     (140 pixels on a 540 x 960 screen) and four show at once,
//   "btnSlimes"       bottom right, shown while those panels are hidden: brings them back.
// A tap on a cell hides the three panels and leaves the sheet to play with.

namespace platform {
class Transform;
}

namespace slime {

class UIMain;
class UISimulator;

/// Builds the strip screen under `canvas` for the controller `main`; the screen's object starts hidden.
UISimulator& buildStripScreen(platform::Transform& canvas, UIMain& main);

} // namespace slime
