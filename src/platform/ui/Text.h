#pragma once

// A UI text: a string drawn in its rect at a font size in canvas units (so it scales with the canvas),
// placed by one of nine alignments. Texts let rays through unless raycastTarget is set, so a label on
// a button never takes the button's presses. With bestFit the renderer picks the largest size between
// minFontSize and maxFontSize at which the string fits the rect.

#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

/// Where a text sits in its rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// A string drawn in the rect.
class Text : public Graphic {
public:
    /// Dark grey (0.196, 0.196, 0.196) and no ray casting, as the model engine's texts.
    Text() : Graphic(false) { color = Color{0.196f, 0.196f, 0.196f, 1.0f}; }

    /// What it shows; "\n" breaks a line.
    std::string text;
    /// Canvas units; 14 unless set.
    int fontSize = 14;
    /// UpperLeft unless set.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// The bold face instead of the regular one.
    bool bold = false;
    /// True: the renderer fits the size between minFontSize and maxFontSize.
    bool bestFit = false;
    /// The smallest size best fit may choose, in canvas units.
    int minFontSize = 10;
    /// The largest size best fit may choose, in canvas units.
    int maxFontSize = 40;
};

} // namespace platform
