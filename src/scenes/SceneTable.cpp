#include "scenes/SceneTable.h"

#include "scenes/ActivityPlaceholder.h"
#include "scenes/ButterflyWorkshop.h"
#include "scenes/CrunchSlime.h"
#include "scenes/FirstScene.h"
#include "scenes/GuessTheSlime.h"
#include "scenes/MainMenu.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PokeSlime.h"
#include "scenes/RacketSlime.h"
#include "scenes/RainbowWorkshop.h"
#include "scenes/SlimeMagnet.h"
#include "scenes/SlimePainterScene.h"
#include "scenes/SlimePlayer.h"
#include "scenes/SlimeSimulator.h"
#include "scenes/SlimeToy.h"
#include "scenes/UnicornWorkshop.h"

namespace slime {

std::vector<platform::SceneEntry> gameScenes() {
    // Scenes without their own builder yet are stand-ins: a titled screen with the activity loading
    // screen and the activity panel, so every path of the menu can be played.
    return {
        {"first scene", buildFirstScene},
        {"main menu", buildMainMenu},
        {"unicorn workshop", buildUnicornWorkshop},
        {"rainbow workshop", buildRainbowWorkshop},
        {"butterfly workshop", buildButterflyWorkshop},
        {"slime painter", buildSlimePainter},
        {"slime simulator", buildSlimeSimulator},
        {"slime player", buildSlimePlayer},
        {"crunch slime", buildCrunchSlime},
        {"poke slime", buildPokeSlime},
        {"slime magnet", buildSlimeMagnet},
        {"racket slime", buildRacketSlime},
        {"guess the slime", buildGuessTheSlime},
        {"slime toy", buildSlimeToy},
    };
}

} // namespace slime
