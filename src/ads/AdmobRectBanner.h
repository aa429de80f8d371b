#pragma once

// A rectangle banner from the mobile ads service that is on the screen while this component is
// enabled: enabling loads a new 250 x 250 banner at one of the service's positions (or, with Custom, a
// banner of customBannerSize at customBannerPosition), disabling destroys it. The ad unit id is the
// facade's admobRectBannerID, read at each load. Load failures are left to the service's own lines;
// each successful load writes "Rect Banner Loaded!".
//
// A children's game asks for no ad before the player has passed the consent dialog and the provider
// has put the children's request configuration in place, so a load before the facade has started
// advertising writes one error line and shows nothing. Main thread only.

#include "platform/ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

#include <memory>

namespace platform::ads {
class BannerView;
}

namespace slime {

class AdmobRectBanner : public platform::Component {
public:
    /// Where the banner goes; Custom uses customBannerPosition and customBannerSize.
    enum class RectBannerPosition {
        Top = 0,
        Bottom = 1,
        TopLeft = 2,
        TopRight = 3,
        BottomLeft = 4,
        BottomRight = 5,
        Center = 6,
        Custom = 7
    };

private:
    std::shared_ptr<platform::ads::BannerView> _rectBanner;

public:
    /// Read each time the component is enabled.
    RectBannerPosition rectBannerPosition = RectBannerPosition::Top;
    /// The banner's x and y in the service's position units, truncated toward zero (Custom only).
    platform::Vector2 customBannerPosition{0.0f, 0.0f};
    /// The banner's width and height in the service's units, truncated toward zero (Custom only).
    platform::Vector2 customBannerSize{320.0f, 250.0f};

    /// Replaces the banner held by a new 250 x 250 one at `adPosition` and loads it.
    void LoadBanner(platform::ads::AdPosition adPosition);
    /// Replaces the banner held by a new one of customBannerSize at `customPosition` and loads it; a size
    /// below 1 or a value that is not a finite 32-bit number writes one error line and loads nothing.
    void LoadCustomPositionBanner(platform::Vector2 customPosition);
    /// Writes "Rect Banner Loaded!".
    void OnBannerAdLoaded();

    /// The banner held now; null while disabled or before a load.
    platform::ads::BannerView* rectBanner() const { return _rectBanner.get(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool advertisingStarted() const;
    void replaceBanner(std::shared_ptr<platform::ads::BannerView> banner);
    void destroyBanner();
    platform::ads::AdRequest CreateAdRequest() const;
};

} // namespace slime
