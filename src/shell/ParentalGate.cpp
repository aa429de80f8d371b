/*
 * Poses a sum and lets an action run only after the right answer has been held long enough. ask
 * builds the gate, stores the callback, poses the question and records the gate in openGate, which
 * is shared by all gates. From then on the answer buttons drive it: their update counts the hold
 * and calls answer, while an early release calls heldTooShort. Passing, failing and closing all go
 * through dismiss, which drops the callback, frees openGate and removes the object.
 */
#include "shell/ParentalGate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/device/Url.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ParentalGateView.h"
#include "shell/ClickFeedback.h"

#include <algorithm>
#include <vector>

namespace slime {
namespace {

platform::Ref<ParentalGate> openGate;

constexpr int kSmallest = 1;
constexpr int kLargest = 9;
// Wrong answers lie this close to the sum, so none of them can be told from the right one at a glance.
constexpr int kSpread = 4;

// Indexed by the number itself, so questionText takes 0 to 9 only; pose draws 1 to 9.
constexpr const char* kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

} // namespace

PLATFORM_STATIC_RESET(ParentalGate_open) {
    openGate = nullptr;
}

std::string ParentalGate::questionText(int first, int second) {
    return std::string("What is ") + kWords[first] + " plus " + kWords[second] + "?";
}

ParentalGate* ParentalGate::current() {
    ParentalGate* gate = openGate.get();
    // A gate that is hidden or has gone with its scene does not count, so a new one may open.
    return gate != nullptr && gate->gameObject().activeInHierarchy() ? gate : nullptr;
}

ParentalGate* ParentalGate::ask(std::function<void()> onPassed) {
    if (current() != nullptr) {
        platform::Log::info("ParentalGate : a gate is already up; the new request is dropped");
        return nullptr;
    }
    ParentalGate& gate = buildParentalGate(platform::SceneManager::activeScene());
    gate.onPassed_ = std::move(onPassed);
    gate.pose();
    openGate = &gate;
    return &gate;
}

bool ParentalGate::openBehindGate(const std::string& address) {
    if (!platform::isOpenableUrl(address)) {
        // openUrl names the bad address in its error line and opens nothing.
        return platform::openUrl(address);
    }
    // The address is captured by value because the callback runs later, when the caller's string
    // may be gone. True means that a gate is up, not that the page has opened.
    return ask([address] { platform::openUrl(address); }) != nullptr;
}

void ParentalGate::pose() {
    // The upper bound is exclusive, hence the + 1.
    first_ = platform::Random::range(kSmallest, kLargest + 1);
    second_ = platform::Random::range(kSmallest, kLargest + 1);
    const int right = sum();

    std::vector<int> wrong;
    // The smallest sum, 2, leaves 1, 3, 4, 5 and 6, enough for the three wrong answers needed; a
    // kSpread of 1 would leave only 1 and 3, and the draw below would run out.
    for (int v = std::max(kSmallest, right - kSpread); v <= right + kSpread; ++v) {
        if (v != right) {
            wrong.push_back(v);
        }
    }
    std::vector<int> offered{right};
    while (static_cast<int>(offered.size()) < kChoices) {
        const int pick = platform::Random::range(0, static_cast<int>(wrong.size()));
        offered.push_back(wrong[static_cast<size_t>(pick)]);
        // Taken out of the pool, so no wrong answer is offered twice.
        wrong.erase(wrong.begin() + pick);
    }
    std::sort(offered.begin(), offered.end());

    if (platform::Text* q = question.get()) {
        q->text = questionText(first_, second_);
    }
    if (platform::Text* h = hint.get()) {
        h->text = kHint;
    }
    for (size_t i = 0; i < answers.size(); ++i) {
        if (ParentalGateAnswer* a = answers[i].get()) {
            a->value = offered[i];
            if (platform::Text* label = a->label.get()) {
                label->text = std::to_string(offered[i]);
            }
        }
    }
}

void ParentalGate::close() {
    clickFeedback();
    platform::Log::info("ParentalGate : closed; nothing is opened");
    dismiss();
}

void ParentalGate::answer(int value) {
    if (value != sum()) {
        platform::Log::info("ParentalGate : " + std::to_string(value) + " is not the answer; nothing is opened");
        dismiss();
        return;
    }
    // The gate is gone before the trip starts, so a callback that asks again finds no gate in its way.
    std::function<void()> passed = std::move(onPassed_);
    // dismiss clears onPassed_, so the callback has to be moved out before this call.
    dismiss();
    if (passed) {
        passed();
    }
}

void ParentalGate::heldTooShort() {
    if (platform::Text* h = hint.get()) {
        h->text = kHoldLonger;
    }
}

void ParentalGate::dismiss() {
    onPassed_ = nullptr;
    // If this gate was hidden and another opened since, the slot belongs to that one and must
    // stay.
    if (openGate == this) {
        openGate = nullptr;
    }
    // Hidden at once, so the rest of this frame's presses reach what lies below; removed at its end.
    gameObject().setActive(false);
    platform::destroy(&gameObject());
}

void ParentalGateAnswer::onPointerDown(const platform::PointerEventData& event) {
    Selectable::onPointerDown(event);
    if (!isInteractable()) {
        return;
    }
    clickFeedback();
    held_ = true;
    heldSeconds_ = 0.0;
    showProgress(0.0f);
}

void ParentalGateAnswer::onPointerUp(const platform::PointerEventData& event) {
    Selectable::onPointerUp(event);
    // Already false when update has answered, so the release after a full hold changes nothing.
    if (!held_) {
        return;
    }
    held_ = false;
    showProgress(0.0f);
    if (ParentalGate* g = gate.get()) {
        g->heldTooShort();
    }
}

void ParentalGateAnswer::update() {
    if (!held_) {
        return;
    }
    heldSeconds_ += platform::Time::unscaledDeltaTime();
    // The tolerance lets a total a hair under 3 s count as full. Until then the bar shows the
    // share held: 1.5 s gives 0.5.
    if (heldSeconds_ + platform::kClockTolerance < ParentalGate::kHoldSeconds) {
        showProgress(static_cast<float>(heldSeconds_ / ParentalGate::kHoldSeconds));
        return;
    }
    held_ = false;
    showProgress(1.0f);
    if (ParentalGate* g = gate.get()) {
        g->answer(value);
    }
}

void ParentalGateAnswer::onDisable() {
    Selectable::onDisable();
    // A button disabled in mid-hold forgets the hold, so it cannot run on and answer once the
    // button is enabled again.
    held_ = false;
}

void ParentalGateAnswer::showProgress(float fraction) {
    if (platform::Image* bar = progress.get()) {
        bar->setFillAmount(fraction);
    }
}

} // namespace slime
