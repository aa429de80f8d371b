#pragma once

// The parental gate: the grown-up question that stands in front of every action that takes the player
// out of the game (a web page, a store page, rate-us). A child must not leave by accident, so nothing is
// opened until someone has read a sum written in words ("What is four plus three?") and pressed and held
// the button with its answer for three seconds.
//
//     ParentalGate::openBehindGate(ads->privacyPolicyLink);   // a web address (http, https)
//     ParentalGate::ask([] { ... });                          // anything else that leaves the app
//
// ask() builds the gate (scenes/ParentalGateView) into the active scene as its own canvas, drawn above
// every screen and dialog, with a dimmed backdrop that takes every press, so what lies below stays as it
// was and is there again when the gate goes. The question is drawn from the seeded platform::Random:
// two numbers from one to nine, and four answer buttons in rising order, one of them the sum.
//
// The rule, held by ParentalGateAnswer and the gate together:
// - holding an answer for kHoldSeconds (real time, so a paused game does not stop it) answers with it,
//   while the finger is still down; the button fills up as the time runs;
// - letting go earlier answers nothing: the gate stays and its hint asks to keep holding;
// - the right answer closes the gate and then calls onPassed; a wrong one or the close button closes it,
//   opens nothing and writes one plain line.
//
// One gate at a time: an ask while one is up is dropped with one plain line. The gate belongs to the
// scene it was built in and dies with it, onPassed uncalled. onPassed is kept until the answer comes, so
// it captures values or Refs, never raw pointers to scene objects. Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

#include <array>
#include <functional>
#include <string>

namespace platform {
class Image;
class Text;
} // namespace platform

namespace slime {

class ParentalGateAnswer;

class ParentalGate : public platform::Component {
public:
    /// How long an answer must be held.
    static constexpr float kHoldSeconds = 3.0f;
    /// How many answers are offered.
    static constexpr int kChoices = 4;
    /// The hint shown while the gate waits for an answer.
    static constexpr const char* kHint = "Hold the right answer for 3 seconds.";
    /// The hint after an answer was let go too early.
    static constexpr const char* kHoldLonger = "Keep holding for 3 seconds!";

    /// Shows the question.
    platform::Ref<platform::Text> question;
    /// Shows what to do.
    platform::Ref<platform::Text> hint;
    /// The answer buttons, left to right and top to bottom.
    std::array<platform::Ref<ParentalGateAnswer>, kChoices> answers;

    /// Builds a gate into the active scene with a fresh question; onPassed runs once, after a right answer.
    /// Returns the gate, or nullptr (one plain line) when a gate is already up.
    static ParentalGate* ask(std::function<void()> onPassed);
    /// Asks, and opens the web address with platform::openUrl once the gate is passed. An address openUrl
    /// would refuse shows no gate: openUrl's error line, and false.
    static bool openBehindGate(const std::string& address);
    /// The gate that is up now, or nullptr.
    static ParentalGate* current();

    /// Draws a new question from platform::Random and writes it and the answers on the controls.
    void pose();
    /// The right answer of the question posed.
    int sum() const { return first_ + second_; }
    /// The close button: one plain line, the gate goes, nothing is opened.
    void close();
    /// An answer held long enough: the right one passes, any other closes the gate (one plain line).
    void answer(int value);
    /// An answer let go before kHoldSeconds: the gate stays and says to hold longer.
    void heldTooShort();

    /// The question as written: "What is four plus three?".
    static std::string questionText(int first, int second);

private:
    void dismiss();

    std::function<void()> onPassed_;
    int first_ = 0;
    int second_ = 0;
};

/// One answer button of the gate: a press starts the hold, the release or kHoldSeconds ends it.
class ParentalGateAnswer : public platform::Selectable {
public:
    /// The number it answers with.
    int value = 0;
    /// The gate it answers.
    platform::Ref<ParentalGate> gate;
    /// Shows the number.
    platform::Ref<platform::Text> label;
    /// A Filled image over the button that grows with the hold.
    platform::Ref<platform::Image> progress;

    /// Real seconds the current hold has lasted; 0 when not held.
    float heldSeconds() const { return held_ ? static_cast<float>(heldSeconds_) : 0.0f; }

    /// Starts a hold.
    void onPointerDown(const platform::PointerEventData& event) override;
    /// Ends a hold early (too short), unless it has answered already.
    void onPointerUp(const platform::PointerEventData& event) override;

protected:
    void update() override;
    void onDisable() override;

private:
    void showProgress(float fraction);

    bool held_ = false;
    // Summed in double, so 180 frames of 1/60 s make 3 s as the clocks do.
    double heldSeconds_ = 0.0;
};

} // namespace slime
