#include "app/Program.h"
#include "assets/sounds/GameClips.h"
#include "scenes/SceneTable.h"

int main(int argc, char** argv) {
    slime::registerGameClips();
    return slime::app::runProgram(argc, argv, slime::gameScenes());
}
