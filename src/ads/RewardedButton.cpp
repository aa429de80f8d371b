/*
 * Trades a rewarded ad for an unlocked item. Enabling either hides the object of an unlocked item
 * or binds the press, and a press hands the facade a callback that ends in UnlockItem. If the
 * facade then reports a load under way, startWaiting dims the button and update polls until the
 * load is over. While waiting_ is set, the button's own look is held in saved fields; disabling
 * puts it back and drops the press binding.
 */
#include "ads/RewardedButton.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

#include "assets/SpriteLibrary.h"

namespace slime {
namespace {

constexpr int kDots = 3;
constexpr float kDotStep = 0.3f; // seconds each dot stays lit
const platform::Color kWaitingTint{0.82f, 0.82f, 0.82f, 1.0f};
// The menu's ink purple, which reads on every pastel button.
const platform::Color kDotLit{0.35f, 0.15f, 0.5f, 1.0f};
const platform::Color kDotDim{0.35f, 0.15f, 0.5f, 0.3f};

// Guards the flag's read in onEnable and its write in UnlockItem: an empty key is logged each time
// and the preference store is left alone.
bool hasKey(const std::string& prefName) {
    if (prefName.empty()) {
        platform::Log::error("RewardedButton : prefName is empty; the unlock is not stored");
        return false;
    }
    return true;
}

} // namespace

void RewardedButton::onEnable() {
    // Leaves before anything is bound, so pressListener_ stays -1 and onDisable has no listener to
    // remove.
    if (isItemUnlocked) {
        gameObject().setActive(false);
        return;
    }
    _itemButton = gameObject().getComponent<platform::Button>();
    if (platform::Button* button = platform::required(_itemButton, "RewardedButton._itemButton")) {
        // One binding per enabling: a button shown again must still ask for one ad per press.
        pressListener_ = button->onClick.bind(this, &RewardedButton::ShowRewardAd);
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
            // A live button goes through UnlockItem, which also hides it; otherwise only the
            // copied key is left to work with, as prefName went with the button.
            if (RewardedButton* button = self.get()) {
                button->UnlockItem(status);
            } else if (!key.empty()) {
                platform::Prefs::setInt(key, 1);
            }
        },
        {}, {}, "");
    if (ads->IsRewardedAdLoading()) {
        startWaiting();
    }
}

void RewardedButton::update() {
    if (!waiting_) {
        return;
    }
    const AdsManager* ads = AdsManager::Instance.get();
    // A load that ends filled or empty ends the wait, and so does a facade that has gone;
    // otherwise the button would stay dimmed.
    if (ads == nullptr || !ads->IsRewardedAdLoading()) {
        stopWaiting();
        return;
    }
    waitedSeconds_ += platform::Time::unscaledDeltaTime();
    showDots(waitedSeconds_);
}

void RewardedButton::onDisable() {
    stopWaiting();
    if (platform::Button* button = _itemButton.get(); button != nullptr && pressListener_ >= 0) {
        button->onClick.removeListener(pressListener_);
    }
    pressListener_ = -1;
}

void RewardedButton::startWaiting() {
    // A second start would save the dimmed look as the original one, and stopWaiting would then
    // restore the wrong state.
    if (waiting_) {
        return;
    }
    platform::Button* button = _itemButton.get();
    if (button == nullptr) {
        return;
    }
    waiting_ = true;
    waitedSeconds_ = 0;
    wasInteractable_ = button->interactable;
    wasDisabledColor_ = button->colors.disabledColor;
    button->interactable = false;
    // Dimmed but opaque: the locked item under the button must not show through while the ad comes.
    button->colors.disabledColor = kWaitingTint;
    if (!dots_) {
        const float size = 28.0f;
        platform::RectTransform& row =
            platform::ui::makeRect(button->transform(), "adwaiting",
                                   platform::RectDef::at({0.5f, 0.0f}, {kDots * size * 2.0f, size}, {0.0f, size}));
        for (int i = 0; i < kDots; ++i) {
            // Subtracting 1 centres exactly three dots: with a size of 28 the offsets are -44.8, 0
            // and 44.8, so a different kDots needs a different formula.
            platform::ui::makeImage(row.transform(), "dot" + std::to_string(i),
                                    platform::RectDef::centered({size, size}, {(i - 1) * size * 1.6f, 0.0f}),
                                    {.sprite = std::string(assets::sprites::kCircle), .raycastTarget = false});
        }
        dots_ = &row.gameObject();
    }
    dots_->setActive(true);
    showDots(0);
}

void RewardedButton::stopWaiting() {
    if (!waiting_) {
        return;
    }
    waiting_ = false;
    if (platform::Button* button = _itemButton.get()) {
        button->interactable = wasInteractable_;
        button->colors.disabledColor = wasDisabledColor_;
    }
    if (dots_) {
        dots_->setActive(false);
    }
}

void RewardedButton::showDots(float seconds) {
    platform::GameObject* row = dots_.get();
    if (row == nullptr) {
        return;
    }
    // At 0.7 seconds the division is cut to 2 and the third dot is lit; at 1.0 it is cut to 3,
    // which wraps round to the first.
    const int lit = static_cast<int>(seconds / kDotStep) % kDots;
    int i = 0;
    for (platform::Transform* child : row->transform().children()) {
        if (auto* dot = child->gameObject().getComponent<platform::Image>()) {
            dot->color = i == lit ? kDotLit : kDotDim;
        }
        ++i;
    }
}

void RewardedButton::UnlockItem(const std::string& /*status*/) {
    if (hasKey(prefName)) {
        platform::Prefs::setInt(prefName, 1);
    }
    // Set even when the key is empty: the item then opens now, but the unlock lasts no longer than
    // this component.
    isItemUnlocked = true;
    gameObject().setActive(false);
}

} // namespace slime
