/*
 * Exercises a gate that asks a sum and lets an action through once the right number has been held
 * for three seconds. Tests raise it with ask(), which takes the action to run on success, or
 * through openBehindGate() and openStorePage(), which check an address or id first and raise no
 * gate for a bad one. Presses are mostly fed in as pointer events with a frame for each, and
 * outcomes are read from current(), the callback and the log.
 */
#include "shell/ParentalGate.h"

#include "ads/StorePage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/device/SentOut.h"
#include "platform/ui/Ui.h"
#include "scenes/ParentalGateView.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using slime::ParentalGate;
using slime::ParentalGateAnswer;

// A scene on the 540 x 960 screen with the UI running, pressed through real pointer events a frame each.
class ParentalGateTest : public testing_support::EngineTest {
protected:
    ParentalGateTest() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&events);
        engine.setSceneTable({{"screen", {}}});
        engine.requestSceneLoad(0);
        frames(1);
    }

    // A frame runs after each event, so a down and its up never share a frame and even the
    // shortest tap lasts one.
    void pointer(platform::InputEventKind kind, platform::Vector2 at) {
        engine.input().push({kind, at});
        frames(1);
    }
    static platform::Vector2 centreOf(const std::string& name) {
        platform::GameObject* object = platform::GameObject::find(name);
        // An unknown name is recorded as a failure and the origin is returned, so the test goes on
        // without dereferencing null.
        EXPECT_NE(object, nullptr) << name;
        return object != nullptr ? object->getComponent<platform::RectTransform>()->screenCenter()
                                 : platform::Vector2{};
    }
    void click(const std::string& name) {
        pointer(platform::InputEventKind::PointerDown, centreOf(name));
        pointer(platform::InputEventKind::PointerUp, centreOf(name));
    }
    /// Holds the answer button showing `value` for `seconds` of frames, then lets go.
    void hold(ParentalGate& gate, int value, double seconds) {
        for (const auto& answer : gate.answers) {
            if (answer->value == value) {
                // The point is taken before the hold, because a number held to the end can remove
                // the gate and its buttons before the release is sent.
                const platform::Vector2 at =
                    answer->gameObject().getComponent<platform::RectTransform>()->screenCenter();
                pointer(platform::InputEventKind::PointerDown, at);
                runFor(seconds);
                pointer(platform::InputEventKind::PointerUp, at);
                // Leaves the loop at once, since the list being walked belongs to a gate that may
                // have ended during the hold.
                return;
            }
        }
        ADD_FAILURE() << value << " is not offered";
    }
    static int wrongAnswer(const ParentalGate& gate) {
        for (const auto& answer : gate.answers) {
            if (answer->value != gate.sum()) {
                return answer->value;
            }
        }
        // The numbers on offer start at 1, so if this is passed on to hold() it matches no button
        // and is recorded as a failure.
        return -1;
    }
    // Counts lines of one kind that contain the text anywhere, over the whole log since it was
    // last cleared.
    static int count(platform::LogKind kind, const std::string& text) {
        int n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == kind && line.text.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    platform::EventSystem events;
};

struct RuleCase {
    const char* name;
    // Has no effect when heldSeconds is 0, as no answer is pressed then.
    bool rightAnswer;
    double heldSeconds; ///< 0: the close button instead of an answer
    bool passes;
    bool stays;
    // The hint to expect, or nullptr in the cases where the gate has ended and its label must not
    // be read through the old pointer.
    const char* hint;
    // A piece of the single info line to expect, or nullptr when the gate may write none.
    const char* line;
};

// Every way a gate can end, or not: only the right answer held long enough gets through.
const RuleCase kRules[] = {
    {"right answer tapped", true, 0.1, false, true, ParentalGate::kHoldLonger, nullptr},
    {"right answer let go just before 3 s", true, 2.9, false, true, ParentalGate::kHoldLonger, nullptr},
    {"wrong answer held", false, 3.1, false, false, nullptr, "is not the answer; nothing is opened"},
    {"wrong answer tapped", false, 0.1, false, true, ParentalGate::kHoldLonger, nullptr},
    {"closed", true, 0.0, false, false, nullptr, "ParentalGate : closed; nothing is opened"},
    {"right answer held", true, 3.1, true, false, nullptr, nullptr},
};

TEST_F(ParentalGateTest, OnlyTheRightAnswerHeldForThreeSecondsPasses) {
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(c.name);
        // The counts below go over the whole log, so lines of the case before would spoil them.
        platform::Log::clear();
        int passed = 0;
        bool gateGoneWhenPassed = false;
        ParentalGate* gate = ParentalGate::ask([&] {
            ++passed;
            // Looked up inside the callback, because the gate must already be out of current()
            // when the action runs, not just soon after.
            gateGoneWhenPassed = ParentalGate::current() == nullptr;
        });
        ASSERT_NE(gate, nullptr);
        if (c.heldSeconds == 0.0) {
            click("ParentalGateClose");
        } else {
            hold(*gate, c.rightAnswer ? gate->sum() : wrongAnswer(*gate), c.heldSeconds);
        }
        EXPECT_EQ(passed, c.passes ? 1 : 0);
        EXPECT_EQ(gateGoneWhenPassed, c.passes);
        EXPECT_EQ(ParentalGate::current() != nullptr, c.stays);
        if (c.hint != nullptr) {
            EXPECT_EQ(gate->hint->text, c.hint);
        }
        const int lines = count(platform::LogKind::Info, "ParentalGate : ");
        EXPECT_EQ(lines, c.line != nullptr ? 1 : 0) << "one plain line for a gate that sends back, none else";
        if (c.line != nullptr) {
            EXPECT_EQ(count(platform::LogKind::Info, c.line), 1);
        }
        // A gate that is still up is closed here, since ask() returns nullptr while one is up and
        // the next case would stop at its assertion. The line this writes is cleared before that
        // case counts.
        if (ParentalGate* still = ParentalGate::current()) {
            still->close();
        }
        // current() is empty as soon as the gate ends, but its object is looked for a frame later,
        // when the destruction has been carried out.
        frames(1);
        EXPECT_EQ(platform::GameObject::find("ParentalGate"), nullptr) << "an ended gate leaves nothing behind";
    }
}

TEST_F(ParentalGateTest, AHoldAnswersAtThreeSecondsWhileTheFingerIsStillDown) {
    int passed = 0;
    ParentalGate* gate = ParentalGate::ask([&] { ++passed; });
    ASSERT_NE(gate, nullptr);
    ParentalGateAnswer* right = nullptr;
    for (const auto& answer : gate->answers) {
        right = answer->value == gate->sum() ? answer.get() : right;
    }
    ASSERT_NE(right, nullptr);
    pointer(platform::InputEventKind::PointerDown,
            right->gameObject().getComponent<platform::RectTransform>()->screenCenter());
    runFor(1.5);
    // 1.5 s of 3 s is a fill of 0.5. The tolerance of 0.02 stands for 0.06 s, which leaves room
    // for the frame that carried the press.
    EXPECT_NEAR(right->progress->fillAmount(), 0.5f, 0.02f) << "the button fills as the hold runs";
    EXPECT_EQ(passed, 0);
    runFor(1.5);
    EXPECT_EQ(passed, 1);
}

TEST_F(ParentalGateTest, TheHoldRunsOnRealTimeSoAPausedGameCanStillBePassed) {
    // Scaled time stands still at 0, so a hold counted in it would never reach three seconds.
    platform::Time::setTimeScale(0.0f);
    int passed = 0;
    ParentalGate* gate = ParentalGate::ask([&] { ++passed; });
    ASSERT_NE(gate, nullptr);
    hold(*gate, gate->sum(), 3.1);
    EXPECT_EQ(passed, 1);
    // The scale is set through a static call and not on the fixture, so it is put back here.
    platform::Time::setTimeScale(1.0f);
}

TEST_F(ParentalGateTest, TheQuestionIsASumInWordsWithItsAnswerOfferedOnce) {
    const struct {
        int first, second;
        const char* text;
    } kTexts[] = {
        {4, 3, "What is four plus three?"}, {1, 9, "What is one plus nine?"}, {9, 9, "What is nine plus nine?"}};
    for (const auto& t : kTexts) {
        EXPECT_EQ(ParentalGate::questionText(t.first, t.second), t.text);
    }

    ParentalGate* gate = ParentalGate::ask({});
    ASSERT_NE(gate, nullptr);
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        // pose() asks a new question on the same gate. Seeding first makes each of the 300
        // questions repeatable, so a failing one can be brought back.
        platform::Random::seed(seed);
        gate->pose();
        SCOPED_TRACE(gate->question->text);
        // Two numbers from 1 to 9 give sums from 1 + 1 = 2 to 9 + 9 = 18.
        EXPECT_GE(gate->sum(), 2);
        EXPECT_LE(gate->sum(), 18);
        int right = 0;
        for (size_t i = 0; i < gate->answers.size(); ++i) {
            const ParentalGateAnswer& a = *gate->answers[i];
            right += a.value == gate->sum() ? 1 : 0;
            EXPECT_GE(a.value, 1);
            EXPECT_EQ(a.label->text, std::to_string(a.value));
            if (i > 0) {
                EXPECT_LT(gate->answers[i - 1]->value, a.value) << "the numbers rise and none repeats";
            }
        }
        EXPECT_EQ(right, 1);
    }
    platform::Random::seed(7);
    gate->pose();
    const std::string first = gate->question->text;
    platform::Random::seed(7);
    gate->pose();
    EXPECT_EQ(gate->question->text, first) << "the seed decides the question";
}

TEST_F(ParentalGateTest, OneGateAtATimeAndNothingBelowItTakesAPress) {
    platform::Canvas& canvas = platform::ui::makeCanvas(platform::SceneManager::activeScene(), "Screen");
    // Stretched over the canvas, so a click that got past the gate would land on it wherever the
    // spot is.
    platform::Button& below = platform::ui::makeButton(canvas.transform(), "below", platform::RectDef::stretch());
    int pressedBelow = 0;
    below.onClick.addListener([&] { ++pressedBelow; });

    ASSERT_NE(ParentalGate::ask({}), nullptr);
    // The refused second ask has to leave the first gate up, as the clicks below rely on it.
    EXPECT_EQ(ParentalGate::ask({}), nullptr);
    EXPECT_EQ(count(platform::LogKind::Info, "a gate is already up"), 1);
    for (const char* spot : {"ParentalGateBackdrop", "ParentalGateNote", "ParentalGateTitle"}) {
        click(spot);
    }
    EXPECT_EQ(pressedBelow, 0) << "the gate covers the screen it was asked from";

    ParentalGate::current()->close();
    // No frame runs between close() and this press, so the gate has to stop taking presses without
    // waiting for its object to be removed.
    click("below");
    EXPECT_EQ(pressedBelow, 1) << "the screen works again the moment the gate goes";
    EXPECT_NE(ParentalGate::ask({}), nullptr);
}

TEST_F(ParentalGateTest, EveryControlIsAtLeast96PixelsAcross) {
    ASSERT_NE(ParentalGate::ask({}), nullptr);
    frames(1);
    for (const char* name : {"ParentalGateClose", "ParentalGateAnswer1", "ParentalGateAnswer2", "ParentalGateAnswer3",
                             "ParentalGateAnswer4"}) {
        SCOPED_TRACE(name);
        const platform::UiRect r =
            platform::GameObject::find(name)->getComponent<platform::RectTransform>()->screenRect();
        EXPECT_GE(r.width, 96.0f);
        EXPECT_GE(r.height, 96.0f);
    }
}

TEST_F(ParentalGateTest, AWebAddressOpensOnlyAfterTheGateAndABadOneShowsNoGate) {
    // The scheme is checked before the gate is raised, so a bad address ends in an error line and
    // no question.
    EXPECT_FALSE(ParentalGate::openBehindGate("javascript:alert(1)"));
    EXPECT_EQ(ParentalGate::current(), nullptr);
    EXPECT_EQ(count(platform::LogKind::Error, "is not an http or https address"), 1);

    ASSERT_TRUE(ParentalGate::openBehindGate("https://example.com/terms"));
    EXPECT_EQ(count(platform::LogKind::Event, "url "), 0);
    EXPECT_FALSE(platform::isSentOut());
    // Answering directly stands for a finished hold and spares the test the three seconds.
    ParentalGate::current()->answer(ParentalGate::current()->sum());
    EXPECT_EQ(count(platform::LogKind::Event, "url https://example.com/terms"), 1);
    EXPECT_TRUE(platform::takeSentOut()) << "the trip out is marked, so the return brings no app-open ad";
}

struct StoreCase {
    const char* id;
    const char* page; ///< nullptr: nothing is opened and no gate shows
};

// The accepted ids are made of letters, digits, underscores and single inner dots, and Game2 shows
// that a dot is not required. Of the refused ones, an & would add a parameter to the page address,
// a newline would break the log line in two, and the doubled or leading dot leaves an empty part.
const StoreCase kStorePages[] = {
    {"com.studio.unicorn_cake", "market://details?id=com.studio.unicorn_cake"},
    {"Game2", "market://details?id=Game2"},
    {"", nullptr},
    {"com..studio", nullptr},
    {".com.studio", nullptr},
    {"com.studio&referrer=x", nullptr},
    {"com.studio game", nullptr},
    {"com.studio\nevent: url https://evil.example", nullptr},
    {"https://example.com", nullptr},
};

TEST_F(ParentalGateTest, AStorePageOpensForAPackageIdBehindTheGateAndForNothingElse) {
    for (const StoreCase& c : kStorePages) {
        SCOPED_TRACE(c.id);
        platform::Log::clear();
        EXPECT_EQ(slime::openStorePage(c.id), c.page != nullptr);
        ParentalGate* gate = ParentalGate::current();
        EXPECT_EQ(gate != nullptr, c.page != nullptr);
        EXPECT_EQ(count(platform::LogKind::Error, "is not a package id; no store page is opened"),
                  c.page != nullptr ? 0 : 1);
        if (gate != nullptr) {
            EXPECT_EQ(count(platform::LogKind::Event, "url "), 0);
            gate->answer(gate->sum());
            EXPECT_EQ(count(platform::LogKind::Event, std::string("url ") + c.page), 1);
            // Gives the answered gate a frame to be removed before the next id raises its own.
            frames(1);
        }
        EXPECT_EQ(count(platform::LogKind::Event, "url "), c.page != nullptr ? 1 : 0);
    }
}

} // namespace
