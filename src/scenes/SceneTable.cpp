#include "scenes/SceneTable.h"

#include "scenes/FirstScene.h"

namespace slime {

std::vector<platform::SceneEntry> gameScenes() {
    // The builders arrive scene by scene; until a scene has one it loads empty.
    return {
        {"first scene", buildFirstScene},
        {"main menu", {}},
        {"unicorn workshop", {}},
        {"rainbow workshop", {}},
        {"butterfly workshop", {}},
        {"slime painter", {}},
        {"slime simulator", {}},
        {"slime player", {}},
        {"crunch slime", {}},
        {"poke slime", {}},
        {"slime magnet", {}},
        {"racket slime", {}},
        {"guess the slime", {}},
        {"slime toy", {}},
    };
}

} // namespace slime
