#pragma once

// Clips the UI at and below its object to its rect: nothing outside is drawn, and the UI ray cast
// ignores what lies outside, so a scroll view's hidden cells can neither be seen nor pressed. Masks
// nest by intersection. A turned mask clips to the screen rect around it.

#include "platform/core/Component.h"

namespace platform {

/// Marks its object's rect as the clip of its branch while enabled.
class RectMask2D : public Component {};

} // namespace platform
