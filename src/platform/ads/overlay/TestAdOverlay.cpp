/*
 * Mirrors the simulated network's state on screen and passes button presses back to it. The first
 * component to awake claims the single instance and builds the whole canvas once, with the panel
 * hidden. From then on refresh() reads the shown ad and banners from SimulatedAds and updates,
 * shows or hides the existing objects. The buttons do not change the panel themselves: they call
 * SimulatedAds and then refresh, so the network stays the one source of truth.
 */
#include "platform/ads/overlay/TestAdOverlay.h"

#include "platform/ads/SimulatedAds.h"
#include "platform/ads/overlay/TestAdLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/ui/Ui.h"

#include <string>

namespace platform::ads {
namespace {

Ref<TestAdOverlay> gInstance;

// Dropping the reference lets the next overlay that awakes claim the instance instead of
// destroying itself as a duplicate.
PLATFORM_STATIC_RESET(platform_ads_TestAdOverlay_instance) {
    gInstance.reset();
}

const Color kInk{0.12f, 0.16f, 0.32f, 1.0f};
const Color kCloud{1.0f, 1.0f, 1.0f, 1.0f};
const Color kSun{1.0f, 0.86f, 0.30f, 1.0f};
const Color kStrip{1.0f, 0.80f, 0.28f, 1.0f};

void report(bool done, const std::string& whyNot) {
    if (!done) {
        Log::error("TestAdOverlay : " + whyNot);
    }
}

} // namespace

TestAdOverlay* TestAdOverlay::instance() {
    return gInstance.get();
}

void TestAdOverlay::awake() {
    // A second overlay returns before build(), so it never makes a canvas of its own, and it
    // leaves gInstance pointing at the first.
    if (gInstance && gInstance.get() != this) {
        destroy(&gameObject());
        return;
    }
    gInstance = this;
    dontDestroyOnLoad(&gameObject());
    build();
    // An ad that is already up when the overlay awakes is drawn now, without waiting for
    // lateUpdate().
    refresh();
}

void TestAdOverlay::onDestroy() {
    // A duplicate is destroyed too, and without this check it would clear the reference to the
    // live overlay.
    if (gInstance.get() == this) {
        gInstance.reset();
    }
}

void TestAdOverlay::lateUpdate() {
    refresh();
}

void TestAdOverlay::build() {
    Canvas& canvas = ui::makeCanvas(
        transform(), "TestAdCanvas",
        {.sortingOrder = kSortingOrder, .referenceResolution = kOverlayReference, .matchWidthOrHeight = kOverlayMatch});
    // Banners first, so a full-screen ad covers them as it does on a phone.
    banners_ = &ui::makeRect(canvas.transform(), "TestAdBanners", RectDef::stretch()).gameObject();

    Image& panel = ui::makeImage(canvas.transform(), "TestAdPanel", RectDef::stretch());
    panel_ = &panel.gameObject();
    panelImage_ = &panel;
    Transform& p = panel.transform();

    // The panel says plainly that it is a test, and its two controls read as buttons: a press on
    // "Click the ad" is the ad's click, "Close the ad" closes it.
    ui::makeText(p, "TestAdTitle", RectDef::at({0.5f, 1.0f}, {960, 170}, {0, -330}),
                 {.text = "Test Ad", .fontSize = 120, .color = kInk, .bold = true});
    // The text is left out here because it depends on the ad; showPanel() fills it in, as it does
    // for unit_.
    kind_ = &ui::makeText(p, "TestAdKind", RectDef::at({0.5f, 1.0f}, {960, 120}, {0, -500}),
                          {.fontSize = 80, .color = kInk});
    ui::makeText(p, "TestAdNote", RectDef::centered({880, 200}, {0, 200}),
                 {.text = "This is a test ad, not a real one.", .fontSize = 56, .color = kInk});
    Button& click =
        ui::makeButton(p, "TestAdClick", RectDef::centered({780, 220}, {0, -60}),
                       {.image = {.color = kCloud}, .label = "Click the ad", .labelSize = 76, .labelColor = kInk});
    click.onClick.bind(this, &TestAdOverlay::onClick);
    Button& finish =
        ui::makeButton(p, "TestAdFinish", RectDef::centered({780, 200}, {0, -360}),
                       {.image = {.color = kSun}, .label = "Watched to the end", .labelSize = 64, .labelColor = kInk});
    finish.onClick.bind(this, &TestAdOverlay::onFinish);
    // The finish button and the reward text are both centred at (0, -360), so showPanel() must
    // never show them together.
    finish_ = &finish.gameObject();
    reward_ = &ui::makeText(p, "TestAdReward", RectDef::centered({900, 200}, {0, -360}),
                            {.text = "Reward earned!", .fontSize = 80, .color = kInk, .bold = true})
                   .gameObject();
    unit_ =
        &ui::makeText(p, "TestAdUnit", RectDef::at({0.5f, 0.0f}, {1000, 90}, {0, 80}), {.fontSize = 40, .color = kInk});
    Button& close =
        ui::makeButton(p, "TestAdClose", RectDef::at({1.0f, 1.0f}, {440, 170}, {-40, -40}),
                       {.image = {.color = kCloud}, .label = "Close the ad", .labelSize = 60, .labelColor = kInk});
    close.onClick.bind(this, &TestAdOverlay::onClose);
    // Hidden until showPanel() finds a full-screen ad to show.
    panel_->setActive(false);
}

void TestAdOverlay::refresh() {
    showPanel();
    showBanners();
}

// The references are fetched and tested on each call, so a part of the panel that is gone is
// skipped while the rest still updates.
void TestAdOverlay::showPanel() {
    GameObject* panel = panel_.get();
    if (panel == nullptr) {
        return;
    }
    const std::optional<ShownFullScreenAd> shown = SimulatedAds::shownFullScreenAd();
    if (!shown) {
        panel->setActive(false);
        return;
    }
    const bool rewarded = shown->kind == AdKind::Rewarded;
    if (Image* image = panelImage_.get()) {
        image->color = testAdColour(shown->kind);
    }
    if (Text* kind = kind_.get()) {
        kind->text = testAdTitle(shown->kind);
    }
    if (Text* unit = unit_.get()) {
        unit->text = shown->adUnitId;
    }
    if (GameObject* finish = finish_.get()) {
        // A rewarded ad shows the button until the reward is earned and the text afterwards; the
        // other kinds show neither.
        finish->setActive(rewarded && !shown->rewardEarned);
    }
    if (GameObject* reward = reward_.get()) {
        reward->setActive(rewarded && shown->rewardEarned);
    }
    // Activated last, once the colour, texts and controls match the current ad.
    panel->setActive(true);
}

// Strips are reused by index: the list grows to the largest number of banners seen at once and
// does not shrink. After three banners drop to one, strip 0 takes the remaining banner and strips
// 1 and 2 are hidden.
void TestAdOverlay::showBanners() {
    GameObject* holder = banners_.get();
    if (holder == nullptr) {
        return;
    }
    const std::vector<ShownBanner> banners = SimulatedAds::shownBanners();
    while (strips_.size() < banners.size()) {
        // The zero size is a placeholder; the loop below applies the banner's real rect in the
        // same call.
        Image& strip = ui::makeImage(holder->transform(), "TestAdBanner", RectDef::centered({0, 0}),
                                     {.color = kStrip, .raycastTarget = false});
        ui::makeText(strip.transform(), "Label", RectDef::stretch(12, 8, 12, 8),
                     {.fontSize = 44, .color = kInk, .bold = true, .bestFit = true});
        strips_.push_back(&strip.gameObject());
    }
    for (size_t i = 0; i < strips_.size(); ++i) {
        GameObject* strip = strips_[i].get();
        if (strip == nullptr) {
            continue;
        }
        if (i >= banners.size()) {
            strip->setActive(false);
            continue;
        }
        const ShownBanner& b = banners[i];
        if (auto* rect = strip->getComponent<RectTransform>()) {
            rect->apply(bannerStripRect(b));
        }
        if (Text* label = strip->getComponentInChildren<Text>(true)) {
            // The label gives the banner's own size, such as "Test banner 320x50", not the scaled
            // 960 x 150 of the strip.
            label->text = "Test banner " + std::to_string(b.size.width) + "x" + std::to_string(b.size.height);
        }
        strip->setActive(true);
    }
}

void TestAdOverlay::onClick() {
    std::string whyNot;
    // report() takes whyNot by reference, so it reads the reason the call has written, whichever
    // argument is evaluated first.
    report(SimulatedAds::clickShownAd(&whyNot), whyNot);
    refresh();
}

void TestAdOverlay::onFinish() {
    std::string whyNot;
    report(SimulatedAds::finishShownAd(&whyNot), whyNot);
    // When the reward has been earned, this swaps the button for the reward text without waiting
    // for the next frame.
    refresh();
}

void TestAdOverlay::onClose() {
    std::string whyNot;
    report(SimulatedAds::closeShownAd(&whyNot), whyNot);
    // Once the network shows no full-screen ad, this hides the panel at once, so it stops covering
    // the game.
    refresh();
}

} // namespace platform::ads
