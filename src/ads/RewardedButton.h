#pragma once

// A button that keeps an item locked until the player has watched a rewarded ad. Put it on an object
// with a Button that covers the item: a press asks the ads facade for a rewarded ad, and when the
// provider reports the earned reward the unlock is stored under prefName (as 1) and the object is
// deactivated, which uncovers the item. On every later visit the stored flag hides the button as soon
// as it is enabled. An ad that is closed early, fails or is not ready leaves the button as it is.
//
// A press that finds no ad ready puts the button in its waiting state while the ad is on its way: it is
// dimmed (not interactable, so further presses do nothing) and three dots on it light up in turn. When
// the load has answered, filled or not, the button is as before and the next press shows the ad. The
// dots are a child the button makes for itself ("adwaiting"), so any scene's rewarded button has them.
//
// Each enabling adds ShowRewardAd to the button's click once more, as the game always did, so a button
// enabled twice while locked asks twice per press (the facade shows one ad; the second ask finds it up).
// Main thread only.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

#include <string>

namespace platform {
class Button;
}

namespace slime {

class RewardedButton : public platform::Component {
public:
    /// True once the item is unlocked; a button enabled with it set hides itself at once.
    bool isItemUnlocked = false;
    /// The preference key of this item's unlock flag; an empty key is a scene error (nothing is stored).
    std::string prefName;

private:
    platform::Ref<platform::Button> _itemButton;

public:
    /// Asks the facade for a rewarded ad whose reward calls UnlockItem; waits while one is on its way.
    void ShowRewardAd();
    /// Stores 1 under prefName, marks the item unlocked and deactivates the button's object. The status
    /// text is not read.
    void UnlockItem(const std::string& status);

    /// The button the last enabling found on the own object.
    platform::Button* itemButton() const { return _itemButton.get(); }
    /// True from a press that found no ad ready until the ad on its way has arrived or failed.
    bool isWaitingForAd() const { return waiting_; }

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    void startWaiting();
    void stopWaiting();
    void showDots(float seconds);

    bool waiting_ = false;
    bool wasInteractable_ = true;
    platform::Color wasDisabledColor_;
    float waitedSeconds_ = 0;
    platform::Ref<platform::GameObject> dots_;
    int pressListener_ = -1; ///< the press binding of the current enabling, removed when disabled
};

} // namespace slime
