#include "scenes/SceneTable.h"

#include "scenes/ActivityPlaceholder.h"
#include "scenes/FirstScene.h"
#include "scenes/MainMenu.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/SlimePainterScene.h"
#include "scenes/SlimePlayer.h"

namespace slime {

std::vector<platform::SceneEntry> gameScenes() {
    // Scenes without their own builder yet are stand-ins: a titled screen with the activity loading
    // screen and the activity panel, so every path of the menu can be played.
    return {
        {"first scene", buildFirstScene},
        {"main menu", buildMainMenu},
        {"unicorn workshop", activityPlaceholder({"Unicorn Workshop", menu_style::kUnicorn})},
        {"rainbow workshop", activityPlaceholder({"Rainbow Workshop", menu_style::kRainbow})},
        {"butterfly workshop", activityPlaceholder({"Butterfly Workshop", menu_style::kButterfly})},
        {"slime painter", buildSlimePainter},
        {"slime simulator", activityPlaceholder({"Slime Simulator", menu_style::kRainbow})},
        {"slime player", buildSlimePlayer},
        {"crunch slime", activityPlaceholder({"Crunch Slime", menu_style::kRainbow})},
        {"poke slime", activityPlaceholder({"Poke Slime", menu_style::kButterfly})},
        {"slime magnet", activityPlaceholder({"Slime Magnet", menu_style::kUnicorn})},
        {"racket slime", activityPlaceholder({"Racket Slime", menu_style::kButterfly})},
        {"guess the slime", activityPlaceholder({"Guess the Slime", menu_style::kUnicorn})},
        {"slime toy", activityPlaceholder({"Slime Toy", menu_style::kRainbow})},
    };
}

} // namespace slime
