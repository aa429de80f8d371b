#pragma once

// The part of a screen that no banner covers: a rect that fills its parent (a canvas) less the strip of
// the standard banner at the edge the ads facade shows it on (bottom unless `ads.bannerPlacement` says
// top), and less a margin, so a button placed in it never sits under the banner. The strip's height
// comes from the ads platform for the current screen (platform::ads::bannerHeightInPixels) and is turned
// into the canvas's units, so the rule holds on the 540 x 960 reference screen and on taller ones alike,
// and follows a window that is resized. The strip is kept free whether or not a banner shows, so the
// layout does not jump when one loads.
//
// Screens put their pressable controls near an edge inside one (menu_style::safeArea makes it):
//
//     platform::Transform& safe = style::safeArea(canvas);
//     ui::makeButton(safe, "next", RectDef::at({1, 0}, {220, 220}, {-80, 40}), ...);

#include "platform/core/Component.h"

namespace slime {

class BannerSafeArea : public platform::Component {
public:
    /// Canvas units kept free beyond the strip, so a button's shadow and a finger's edge stay clear too.
    float margin = 40.0f;

    /// The canvas units kept free at the banner's edge now: the strip plus the margin.
    float inset() const;
    /// Lays the rect out against the current screen and banner edge.
    void fit();

protected:
    void onEnable() override { fit(); }
    void update() override { fit(); }
};

} // namespace slime
