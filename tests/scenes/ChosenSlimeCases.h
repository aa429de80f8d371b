#pragma once

// The static pair's cases that every activity scene showing "the chosen slime" answers alike: the
// handed material itself, else the finished slime of the slime number, else the player's own slime.

#include "assets/SlimeMaterials.h"
#include "platform/render/Material.h"
#include "shell/test.h"

#include <vector>

namespace scenes_test {

struct ChosenSlimeCase {
    platform::MaterialPtr material;
    int number;
    platform::MaterialPtr expected;
};

/// The cases, with `handed` as the material a workshop hands over.
inline std::vector<ChosenSlimeCase> chosenSlimeCases(const platform::MaterialPtr& handed) {
    namespace assets = slime::assets;
    return {
        {handed, 4, handed},
        {nullptr, 4, assets::slimeMaterial(assets::kButterflySlime)},
        {nullptr, 1, assets::slimeMaterial(assets::kUnicornSlime)},
        {nullptr, 0, assets::slimeMaterial(assets::kPlayerSlime)},
    };
}

/// Sets the static pair as the case's menu or workshop would.
inline void handOver(const ChosenSlimeCase& c) {
    slime::test::scenematerial = c.material;
    slime::test::scenenumber = c.number;
}

} // namespace scenes_test
