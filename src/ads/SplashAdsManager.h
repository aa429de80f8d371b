#pragma once

// The splash promoter: a picture of one of the studio's other games that changes to the next game every
// "SplashRefreshTime" seconds (the stored text, whole seconds) and opens the shown game's store page,
// behind the parental gate, when tapped. The catalogue reader (FetchAdsData) fills the shared lists of
// package ids and picture addresses; the promoter downloads one picture ahead, skips games that are
// installed (they leave the lists the first time they are met) and hides itself once no game is left.
//
// The first picture of a run shows as soon as it arrives; later ones wait for the next change. A
// picture that does not arrive shows nothing and leaves the one on the screen (or none) in place.
// The lists and the cycle's place are statics of the run, so a promoter made again (the menu loaded
// once more) goes on where the last one stopped. Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/routine/Operations.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

namespace slime {

class SplashAdsManager : public platform::Component {
    PLATFORM_OPERATIONS(SplashAdsManager, PLATFORM_OP(SplashAdsManager, ShowSplash),
                        PLATFORM_OP(SplashAdsManager, SplashImageLoading))
public:
    /// The live promoter; empty until one awakes and after its object is destroyed.
    static platform::Ref<SplashAdsManager> cp;
    /// Package ids of the splash games.
    static std::vector<std::string> splashPackages;
    /// Their picture addresses, in the same order.
    static std::vector<std::string> splashLinks;
    static std::int32_t totalSplashLinks;
    /// Index of the splash game last requested; -1 before the first.
    static std::int32_t SplashlinkNumber;
    /// Index of the splash game on the screen.
    static std::int32_t SplashShownID;
    static bool SplashShowed;
    /// 1 once the first splash picture of the run has arrived.
    static std::int32_t SplashFirstTime;
    /// The downloaded picture waiting to be shown.
    static platform::TexturePtr LoadedSplash;

    /// The object whose image shows the splash picture.
    platform::Ref<platform::GameObject> SplashObject;

    /// Shows the prepared picture (and schedules the next change) or stays hidden; prepares the next.
    void ShowSplash();
    /// Moves to the next game (skipping installed ones) and downloads its picture.
    void RequestSplash();
    /// Downloads a splash picture into LoadedSplash; the run's first one shows at once.
    platform::Routine SplashImageLoading(std::string url);
    /// Whether a picture is waiting (writes "Return Splash" and the picture).
    bool SplashIsLoaded() const;
    /// Shows the splash object.
    void ShowSplashVisual();
    bool SplashShowing() const { return SplashShowed; }
    /// The picture's tap: the shown game's store page behind the parental gate.
    void ClickSplash();
    /// Hides the splash and ends its cycle.
    void HideSplash();
    /// Drops the splash game at index (installed) and requests again.
    void UpdateSplashList(int index);

    /// Whether the app with this package id is installed; writes "App Is Installed" after asking.
    static bool IsAppInstalled(std::string_view bundleID);

protected:
    void awake() override;

private:
    bool setSplashVisible(bool visible);
    // Drops the game at index from both lists, hiding the splash when none is left; false for no such game.
    bool removeGame(int index);
    // Pictures that failed in a row; the first picture of a run is looked for among the other games
    // until each has failed once.
    static int failedInARow_;
    friend struct SplashAdsManagerReset;
};

} // namespace slime
