/*
 * Ties a rectangle banner's life to the enabled state of its component. Enabling picks a fixed or
 * custom position, and both paths pass the advertisingStarted check before replaceBanner swaps the
 * held view and requests an ad. A refused load returns before that swap, so a banner already held
 * stays; disabling destroys it.
 */
#include "ads/AdmobRectBanner.h"

#include "ads/AdsManager.h"
#include "platform/ads/BannerView.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace slime {
namespace {

using platform::ads::AdPosition;
using platform::ads::AdSize;
using platform::ads::BannerView;

constexpr AdSize kRectSize{250, 250};

// Converting a float outside int's range is undefined in C++, so the range is tested first. The
// test runs in double, which holds both int limits exactly. For example, -3.7 gives -3, while 3e9
// or NaN gives no value.
std::optional<int> truncated(float value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double t = std::trunc(static_cast<double>(value));
    if (t < std::numeric_limits<int>::min() || t > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(t);
}

} // namespace

void AdmobRectBanner::onEnable() {
    switch (rectBannerPosition) {
    case RectBannerPosition::Top:
        LoadBanner(AdPosition::Top);
        return;
    case RectBannerPosition::Bottom:
        LoadBanner(AdPosition::Bottom);
        return;
    case RectBannerPosition::TopLeft:
        LoadBanner(AdPosition::TopLeft);
        return;
    case RectBannerPosition::TopRight:
        LoadBanner(AdPosition::TopRight);
        return;
    case RectBannerPosition::BottomLeft:
        LoadBanner(AdPosition::BottomLeft);
        return;
    case RectBannerPosition::BottomRight:
        LoadBanner(AdPosition::BottomRight);
        return;
    case RectBannerPosition::Center:
        LoadBanner(AdPosition::Center);
        return;
    case RectBannerPosition::Custom:
        LoadCustomPositionBanner(customBannerPosition);
        return;
    }
    // Every case above returns, so only a value outside the enum, such as 8, gets here.
    platform::Log::error("AdmobRectBanner : rectBannerPosition " +
                         std::to_string(static_cast<int>(rectBannerPosition)) +
                         " is out of range; no banner is loaded");
}

void AdmobRectBanner::onDisable() {
    destroyBanner();
}

// The load methods use AdsManager::Instance unchecked after this returns true, so it has to run
// before them.
bool AdmobRectBanner::advertisingStarted() const {
    const AdsManager* ads = platform::required(AdsManager::Instance, "AdsManager.Instance");
    if (ads == nullptr) {
        return false;
    }
    if (ads->provider() == nullptr) {
        platform::Log::error("AdmobRectBanner : advertising has not started; no rectangle banner is loaded");
        return false;
    }
    return true;
}

void AdmobRectBanner::LoadBanner(AdPosition adPosition) {
    if (!advertisingStarted()) {
        return;
    }
    replaceBanner(std::make_shared<BannerView>(AdsManager::Instance->admobRectBannerID, kRectSize, adPosition));
}

void AdmobRectBanner::LoadCustomPositionBanner(platform::Vector2 customPosition) {
    const std::optional<int> x = truncated(customPosition.x);
    const std::optional<int> y = truncated(customPosition.y);
    const std::optional<int> width = truncated(customBannerSize.x);
    const std::optional<int> height = truncated(customBannerSize.y);
    // The size is tested after truncation, so a width of 0.9 becomes 0 and is refused; x and y may
    // be negative.
    if (!x || !y || !width || !height || *width < 1 || *height < 1) {
        platform::Log::error("AdmobRectBanner : the custom banner position or size is not usable; no banner is loaded");
        return;
    }
    if (!advertisingStarted()) {
        return;
    }
    replaceBanner(
        std::make_shared<BannerView>(AdsManager::Instance->admobRectBannerID, AdSize{*width, *height}, *x, *y));
}

void AdmobRectBanner::OnBannerAdLoaded() {
    platform::Log::info("Rect Banner Loaded!");
}

void AdmobRectBanner::replaceBanner(std::shared_ptr<BannerView> banner) {
    destroyBanner();
    _rectBanner = std::move(banner);
    // Subscribed before loadAd so that the loaded event cannot come ahead of its handler. The
    // handler holds a Ref and tests it, since the event may arrive when the component is gone.
    _rectBanner->onBannerAdLoaded += [self = platform::Ref<AdmobRectBanner>(this)] {
        if (AdmobRectBanner* owner = self.get()) {
            owner->OnBannerAdLoaded();
        }
    };
    _rectBanner->loadAd(CreateAdRequest());
}

void AdmobRectBanner::destroyBanner() {
    // Nothing is held after a refused first load or an earlier destroy, so repeated calls do
    // nothing. The reset keeps rectBanner() from returning a destroyed view.
    if (_rectBanner) {
        _rectBanner->destroy();
        _rectBanner.reset();
    }
}

platform::ads::AdRequest AdmobRectBanner::CreateAdRequest() const {
    return {};
}

} // namespace slime
