#pragma once

// The finished slime handed to the activity scenes. `test` is the unicorn workshop's controller; its two
// statics are the game's hand-over between scenes: a menu play button or a workshop's end writes them,
// and every activity scene reads them when it starts to show the chosen slime. They start as 0 and no
// material, are never reset during a run, and survive every scene load. The controller's own fields and
// handlers join this class with the workshop.
//
//     test::scenematerial = mat[0];   // the unicorn slime's material
//     test::scenenumber = 1;          // 1 unicorn, 2 rainbow, 4 butterfly

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace slime {

class test : public platform::Component {
public:
    /// The chosen slime's material; null until a play button or a workshop's end sets it.
    static platform::MaterialPtr scenematerial;
    /// Which slime the activities show: 1 unicorn, 2 rainbow, 4 butterfly (3 is read but never set); 0 at start.
    static int scenenumber;
};

} // namespace slime
