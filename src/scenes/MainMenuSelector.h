#pragma once

// The main menu's two-page workshop selector. Page one shows the unicorn and rainbow entries, page two
// the butterfly entry; each entry has its workshop button (which loads the workshop) and its play button
// (locked until the workshop was finished once), and the next and back buttons switch pages.

#include "platform/core/Transform.h"
#include "shell/scenemanage.h"

namespace slime {

/// Builds "sceneselector" (inactive, on page one) under `canvas`, fills the selector's references of `menu`
/// and binds its buttons to it.
void buildSelector(platform::Transform& canvas, scenemanage& menu);

} // namespace slime
