/*
 * Registers the game's clips, sprites and simulator assets before handing the command line and
 * scene table to runProgram().
 */
#include "app/Program.h"
#include "assets/SpriteLibrary.h"
#include "assets/simulator/SimulatorAssets.h"
#include "assets/sounds/GameClips.h"
#include "scenes/SceneTable.h"

int main(int argc, char** argv) {
    slime::registerGameClips();
    slime::assets::registerGameSprites();
    slime::assets::registerSimulatorAssets();
    return slime::app::runProgram(argc, argv, slime::gameScenes());
}
