#pragma once

// A button that keeps an item locked until the player has watched a rewarded ad. Put it on an object
// with a Button that covers the item: a press asks the ads facade for a rewarded ad, and when the
// provider reports the earned reward the unlock is stored under prefName (as 1) and the object is
// deactivated, which uncovers the item. On every later visit the stored flag hides the button as soon
// as it is enabled. An ad that is closed early, fails or is not ready leaves the button as it is.
//
// Each enabling adds ShowRewardAd to the button's click once more, as the game always did, so a button
// enabled twice while locked asks twice per press (the facade shows one ad; the second ask finds it up).
// Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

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
    /// Asks the facade for a rewarded ad whose reward calls UnlockItem.
    void ShowRewardAd();
    /// Stores 1 under prefName, marks the item unlocked and deactivates the button's object. The status
    /// text is not read.
    void UnlockItem(const std::string& status);

    /// The button the last enabling found on the own object.
    platform::Button* itemButton() const { return _itemButton.get(); }

protected:
    void onEnable() override;
};

} // namespace slime
