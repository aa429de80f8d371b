#include "ads/RewardedButton.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"

namespace slime {
namespace {

bool hasKey(const std::string& prefName) {
    if (prefName.empty()) {
        platform::Log::error("RewardedButton : prefName is empty; the unlock is not stored");
        return false;
    }
    return true;
}

} // namespace

void RewardedButton::onEnable() {
    if (isItemUnlocked) {
        gameObject().setActive(false);
        return;
    }
    _itemButton = gameObject().getComponent<platform::Button>();
    if (platform::Button* button = platform::required(_itemButton, "RewardedButton._itemButton")) {
        button->onClick.bind(this, &RewardedButton::ShowRewardAd);
    }
    if (hasKey(prefName) && platform::Prefs::getInt(prefName, 0) > 0) {
        isItemUnlocked = true;
        gameObject().setActive(false);
    }
}

void RewardedButton::ShowRewardAd() {
    AdsManager* ads = platform::required(AdsManager::Instance, "AdsManager.Instance");
    if (ads == nullptr) {
        return;
    }
    // A reward earned after the button's scene has gone still belongs to the child who watched the ad:
    // the flag is stored even though nothing is left to hide.
    ads->ShowRewardAd(
        [self = platform::Ref<RewardedButton>(this), key = prefName](const std::string& status) {
            if (RewardedButton* button = self.get()) {
                button->UnlockItem(status);
            } else if (!key.empty()) {
                platform::Prefs::setInt(key, 1);
            }
        },
        {}, {}, "");
}

void RewardedButton::UnlockItem(const std::string& /*status*/) {
    if (hasKey(prefName)) {
        platform::Prefs::setInt(prefName, 1);
    }
    isItemUnlocked = true;
    gameObject().setActive(false);
}

} // namespace slime
