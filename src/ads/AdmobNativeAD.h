#pragma once

// The parts of a native ad layout: an icon, the AdChoices mark, a headline, a call to action and the
// advertiser's name. A plain holder the scene fills; nothing reads or fills the parts, and no native
// ad is ever requested.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
} // namespace platform

namespace slime {

class AdMobAdsProvider;

class AdmobNativeAD : public platform::Component {
public:
    /// The advertiser's icon.
    platform::Ref<platform::Image> adIcon;
    /// The AdChoices mark.
    platform::Ref<platform::Image> adChoices;
    /// The ad's headline.
    platform::Ref<platform::Text> adHeadline;
    /// The call-to-action label.
    platform::Ref<platform::Text> adCallToAction;
    /// The advertiser's name.
    platform::Ref<platform::Text> adAdvertiser;

private:
    [[maybe_unused]] platform::Ref<AdMobAdsProvider> _adsProvider;
};

} // namespace slime
