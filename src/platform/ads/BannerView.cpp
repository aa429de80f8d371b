/*
 * Runs a banner's life against the simulated ad service: a load is answered later, and the banner
 * then enters or leaves the service's list of visible banners. What is on screen follows from
 * three flags (loaded, hidden, destroyed), and refreshScreen() is the one place that compares them
 * with the current state and edits the list. Code that changes a flag must call it afterwards.
 * Delayed answers share the core with the view, so they can tell that the view has ended.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/detail/AdService.h"
#include "platform/ads/detail/Outcomes.h"
#include "platform/ads/overlay/TestAdLayout.h"
#include "platform/ui/CanvasScaler.h"

#include <algorithm>

namespace platform::ads {

float bannerHeightInPixels(AdSize size, Vector2 screen) {
    // Written as a negated test so that a NaN size also gives 0, as zero and negative sizes do.
    if (!(screen.x > 0.0f && screen.y > 0.0f)) {
        return 0.0f;
    }
    const float pixelsPerUnit = matchedScaleFactor(screen, kOverlayReference, kOverlayMatch);
    // A negative height counts as 0. At 1.5 pixels per dp, the 50 dp banner is 75 pixels tall.
    return static_cast<float>(std::max(size.height, 0)) * kOverlayUnitsPerDp * pixelsPerUnit;
}

// The core is made from adUnitId before the string is moved into adUnitId_. Members initialise in
// declaration order, so core_ must stay declared ahead of adUnitId_.
BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : core_(detail::makeCore(AdKind::Banner, adUnitId)), adUnitId_(std::move(adUnitId)), size_(size),
      position_(position) {}

BannerView::BannerView(std::string adUnitId, AdSize size, int x, int y)
    : core_(detail::makeCore(AdKind::Banner, adUnitId)), adUnitId_(std::move(adUnitId)), size_(size),
      position_(AdPosition::Custom), x_(x), y_(y) {}

BannerView::~BannerView() {
    destroy();
}

void BannerView::loadAd(const AdRequest& request) {
    if (core_->destroyed) {
        return;
    }
    detail::recordRequest(AdKind::Banner, adUnitId_, request, std::nullopt);
    const detail::LoadAnswer answer = detail::answerLoad(adUnitId_);
    // Each load takes the next number: if load 2 starts before load 1 is answered, the answer to 1
    // finds loadSerial_ at 2 and is dropped.
    const std::uint64_t serial = ++loadSerial_;
    // `this` is only touched while the core says the view lives; its end marks the core.
    detail::deliverLater(answer.delay, [core = core_, self = this, serial, answer] {
        // The destroyed test must come first, as it keeps the serial test from reading a view that
        // has ended.
        if (core->destroyed || serial != self->loadSerial_) {
            return;
        }
        // A failed load leaves loaded_ and response_ alone, so a banner filled earlier stays up.
        if (!answer.fills) {
            detail::writeEvent(AdKind::Banner, "failed", self->adUnitId_ + ": " + answer.error.message);
            detail::fire(core, self->onBannerAdLoadFailed, answer.error);
            return;
        }
        self->response_ = detail::responseFor(*core);
        self->loaded_ = true;
        detail::writeEvent(AdKind::Banner, "loaded", self->adUnitId_);
        self->refreshScreen();
        const bool visible = self->onScreen_;
        detail::fire(core, self->onBannerAdLoaded);
        if (visible) {
            detail::fire(core, self->onAdImpressionRecorded);
            detail::fire(core, self->onAdPaid, detail::simulatedPayment());
        }
    });
}

void BannerView::show() {
    if (core_->destroyed) {
        return;
    }
    hidden_ = false;
    refreshScreen();
}

void BannerView::hide() {
    if (core_->destroyed) {
        return;
    }
    hidden_ = true;
    refreshScreen();
}

void BannerView::destroy() {
    if (core_->destroyed) {
        return;
    }
    // Marked before refreshScreen(), which then sees the banner as unwanted and removes it. A
    // visible banner thus writes "hidden" and then "destroyed".
    core_->destroyed = true;
    refreshScreen();
    detail::writeEvent(AdKind::Banner, "destroyed", adUnitId_);
}

void BannerView::refreshScreen() {
    const bool wanted = loaded_ && !hidden_ && !core_->destroyed;
    // Without a change nothing is written or listed, so repeated show() or hide() calls add no
    // second slot or event.
    if (wanted == onScreen_) {
        return;
    }
    onScreen_ = wanted;
    std::vector<detail::BannerSlot>& banners = detail::service().banners;
    std::string where = positionName(position_);
    if (position_ == AdPosition::Custom) {
        where += " " + std::to_string(x_) + "," + std::to_string(y_);
    }
    if (wanted) {
        banners.push_back({core_->id, {adUnitId_, size_, position_, x_, y_}});
        detail::writeEvent(AdKind::Banner, "shown", where + " " + adUnitId_);
    } else {
        // Slots are matched by core id, since two banners may share an ad unit id and a position.
        std::erase_if(banners, [id = core_->id](const detail::BannerSlot& b) { return b.id == id; });
        detail::writeEvent(AdKind::Banner, "hidden", where + " " + adUnitId_);
    }
}

} // namespace platform::ads
