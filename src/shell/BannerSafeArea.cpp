/*
 * Keeps a rect clear of the banner's strip. fit runs on enabling and on every update, asks inset
 * for the height to keep free, and moves just the edge the banner is on.
 */
#include "shell/BannerSafeArea.h"

#include "ads/AdsManager.h"
#include "platform/ads/BannerView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace slime {

namespace {

// Reads Instance directly, as this runs on each update and a missing facade is a normal case here.
bool bannerOnTop() {
    // No facade (a scene played on its own) means the default place, the bottom edge.
    const AdsManager* ads = AdsManager::Instance.get();
    return ads != nullptr && ads->bannerPlacement == AdsManager::BannerPlacement::Top;
}

} // namespace

float BannerSafeArea::inset() const {
    const platform::Vector2 screen{static_cast<float>(platform::Screen::width()),
                                   static_cast<float>(platform::Screen::height())};
    const float strip = platform::ads::bannerHeightInPixels(platform::ads::AdSize::banner(), screen);
    const platform::Canvas* canvas = gameObject().getComponentInParent<platform::Canvas>();
    const float scale = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
    // A strip of 150 pixels at scale 1.5 is 100 canvas units, and 140 with the default margin; a
    // scale of zero or less counts as 1.
    return strip / (scale > 0.0f ? scale : 1.0f) + margin;
}

void BannerSafeArea::fit() {
    auto* rect = gameObject().getComponent<platform::RectTransform>();
    if (rect == nullptr) {
        platform::Log::error("BannerSafeArea on '" + gameObject().name() + "' has no RectTransform");
        // Disabling stops update from logging the same error again each frame.
        setEnabled(false);
        return;
    }
    const float keep = inset();
    const bool top = bannerOnTop();
    rect->setAnchorMin({0.0f, 0.0f});
    rect->setAnchorMax({1.0f, 1.0f});
    rect->setOffsetMin({0.0f, top ? 0.0f : keep});
    // The top offset is negative because it moves the edge down from its anchor.
    rect->setOffsetMax({0.0f, top ? -keep : 0.0f});
}

} // namespace slime
