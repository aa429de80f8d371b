#pragma once

// Scene 6, the slime simulator: a soft slime sheet filling the screen, squished and dragged with the
// fingers, with a looping slime sound while a finger pushes it. The activity opens with its intro
// (three small cards and a Next button) over the sheet; the intro loads the saved slime list and
// closes after Global::SPLASH_TIME or on Next, and then the first saved slime goes onto the sheet
// (its feel, colour, sound and decoration) and the sheet answers touches as on the simulator screen.
// The activity chrome is every activity scene's: back bar, activity panel with home, the 3 s loading
// screen.
//
// Objects (scenarios address them by these names):
//   "Main Camera"   Camera (tag "MainCamera") looking along +z at the sheet
//   "Key Light", "Fill Light", "Rim Light"
//   "activity"      the play world, hidden by home:
//     "VectorGrid"  the sheet: MeshFilter, MeshRenderer, VectorGrid
//     "UIMain"      UIMain with the looping AudioSource of the touch sound
//   "ActivityCanvas" with "intro" (UISplash) holding "m_intro1".."m_intro3" and "introNext", then the
//   activity chrome (ActivityChrome.h) and "loadingcanvas".
//
// Layout and numbers are in docs/simulator.md.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 6.
void buildSlimeSimulator(platform::Scene& scene);

} // namespace slime
