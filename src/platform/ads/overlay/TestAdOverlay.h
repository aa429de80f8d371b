#pragma once

// The on-screen form of the simulated ad network's test ads: while a full-screen test ad is up, a
// panel covers the whole screen in the ad's colour with big, friendly controls, and every banner the
// network shows is a strip at its place and size. It is UI drawn on top of everything (a canvas of
// sorting order kSortingOrder), so the game below cannot be pressed while a full-screen ad is up, as
// on a phone.
//
// Add it once, to an object of the first scene; it moves its object to the scene that survives loads
// and a second one destroys its own object:
//
//     scene.createObject("TestAdOverlay")->addComponent<platform::ads::TestAdOverlay>();
//
// The controls, by object name, do what the scenario commands `ad click|finish|close` do:
//
//     TestAdClick    "Click the ad", mid-screen          SimulatedAds::clickShownAd
//     TestAdFinish   "Watched to the end" (rewarded)     SimulatedAds::finishShownAd
//     TestAdClose    "Close the ad", top right           SimulatedAds::closeShownAd
//
// The panel is "TestAdPanel" (with the texts TestAdTitle "Test Ad", TestAdKind, TestAdNote "This is a
// test ad, not a real one.", TestAdUnit and, once a rewarded ad has paid, TestAdReward); banner strips
// are "TestAdBanner" objects under "TestAdBanners". Strips let the pointer through: the simulated
// network has no banner taps, so a strip must not swallow a press meant for the game. The overlay
// follows the network's state every frame (in lateUpdate) and at once after its own controls act.
// Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <optional>
#include <vector>

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

namespace platform::ads {

class TestAdOverlay : public Component {
public:
    /// The overlay's canvas draws after every canvas of a lower order; the game's stay far below.
    static constexpr int kSortingOrder = 30000;

    /// The live overlay; null before one awakes and after it is destroyed.
    static TestAdOverlay* instance();

    /// Brings the panel and the strips in line with what the network shows now.
    void refresh();

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void build();
    void showPanel();
    void showBanners();
    void onClick();
    void onFinish();
    void onClose();

    Ref<GameObject> panel_;
    Ref<Image> panelImage_;
    Ref<Text> kind_;
    Ref<Text> unit_;
    Ref<GameObject> finish_;
    Ref<GameObject> reward_;
    Ref<GameObject> banners_;
    std::vector<Ref<GameObject>> strips_;
};

} // namespace platform::ads
