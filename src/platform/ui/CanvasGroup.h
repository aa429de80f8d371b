#pragma once

// Settings for a whole branch of UI: every element at or below the group is drawn with its alpha
// multiplied in, its controls are non-interactable when the group is not interactable, and rays pass
// through it when it does not block them. Groups nest (alphas multiply, any "no" wins) unless a group
// ignores the groups above it. A disabled CanvasGroup has no effect.

#include "platform/core/Component.h"

namespace platform {

/// Alpha, interactability and ray blocking for a branch.
class CanvasGroup : public Component {
public:
    /// Multiplies the alpha of everything at or below; 1 unless set.
    float alpha = 1.0f;
    /// False makes every Button, Slider and Toggle at or below non-interactable.
    bool interactable = true;
    /// False lets the UI ray cast pass through everything at or below (pointer events and the
    /// pointer-over-UI test included).
    bool blocksRaycasts = true;
    /// True starts afresh here: groups above do not apply at or below this one.
    bool ignoreParentGroups = false;
};

} // namespace platform
