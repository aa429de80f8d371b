// The peeking unicorns and the unicorn handler on a real engine clock: when each unicorn shows, where
// it moves and which greeting plays when, over two rounds of the loop.

#include "activities/SoftBodyTestScene.h"

#include "platform/core/Transform.h"
#include "workshop/props/UniCornHandler.h"
#include "workshop/props/unicornmanager.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::Vector3;

// Runs the unicorn loop frame by frame and compares when and where things happen with expected
// times. The fixture gives the sound manager six clips and hangs three hidden unicorns on the
// peeking component; watch then records each showing and each greeting against its own clock. That
// clock moves only inside watch, so tests that read the records must pass time through it. The
// handler tests need no records and use runFor instead.
class UnicornProps : public softbody_test::SoftBodyTest {
protected:
    UnicornProps() {
        for (int i = 1; i <= 6; ++i) {
            // The number in the clip's name is what later appears in the log line, and so becomes
            // the key in heardAt.
            sound->*clips[i - 1] = audio_test::tone("unicorn" + std::to_string(i), 0.5);
        }
        manager = GameObject::create("unicornmanager");
        peeks = manager->addComponent<slime::unicornmanager>();
        // Each unicorn starts where the scene hides it, its other coordinates its own.
        const Vector3 starts[] = {{9.21f, 0.4f, 1.0f}, {-0.3f, 3.5f, 2.0f}, {-3.33f, 0.1f, 3.0f}};
        for (int i = 0; i < 3; ++i) {
            GameObject* u = GameObject::create("unicorn " + std::to_string(i), &manager->transform());
            u->transform().setLocalPosition(starts[i]);
            u->setActive(false);
            unicorns.push_back(u);
            peeks->unicorns.push_back(u);
        }
    }

    /// Plays frame by frame for `seconds`, noting when each unicorn is shown and each greeting starts.
    void watch(double seconds) {
        // Starts from hidden on each call, so a unicorn that is already out when watch begins is
        // noted again in its first frame.
        std::vector<bool> was(3, false);
        // Adding 0.5 rounds to the nearest frame. Without it a product such as 15.1 * 60 that
        // lands just under 906 would be cut to 905.
        const int n = static_cast<int>(seconds * 60 + 0.5);
        for (int f = 0; f < n; ++f) {
            // Cleared before each frame so that the lines read below belong to this frame alone;
            // otherwise one greeting would be counted again in each later frame.
            platform::Log::clear();
            frames(1);
            now += 1.0 / 60;
            for (int i = 0; i < 3; ++i) {
                const bool shown = unicorns[static_cast<std::size_t>(i)]->activeSelf();
                // Only the change from hidden to shown is noted, so a unicorn that stays out for
                // many frames gives one time.
                if (shown && !was[static_cast<std::size_t>(i)]) {
                    shownAt[i].push_back(now);
                }
                was[static_cast<std::size_t>(i)] = shown;
            }
            for (const platform::LogLine& line : platform::Log::lines()) {
                if (line.kind == platform::LogKind::Event && line.text.starts_with("sound unicorn")) {
                    // Dropping the first six characters, "sound ", leaves the clip's name, such as
                    // "unicorn4".
                    heardAt[line.text.substr(6)].push_back(now);
                }
            }
        }
    }

    // Pointers to members, so the constructor can fill six separate fields in a loop; index 0 is
    // unicorn1.
    static constexpr platform::AudioClipPtr slime::SoundManager::*clips[] = {
        &slime::SoundManager::unicorn1, &slime::SoundManager::unicorn2, &slime::SoundManager::unicorn3,
        &slime::SoundManager::unicorn4, &slime::SoundManager::unicorn5, &slime::SoundManager::unicorn6};

    GameObject* manager = nullptr;
    slime::unicornmanager* peeks = nullptr;
    std::vector<GameObject*> unicorns;
    double now = 0;
    std::map<int, std::vector<double>> shownAt;
    std::map<std::string, std::vector<double>> heardAt;
};

void expectTimes(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
    // A wrong count ends this helper at once, which keeps got[i] below within its range. The 0.05
    // s allowed there is three frames.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i], want[i], 0.05) << what << " #" << i;
    }
}

TEST_F(UnicornProps, EachUnicornPeeksInTurnWithItsGreetingsAndTheLoopRepeatsEvery69Seconds) {
    // Showings come 23 s apart, at 13, 36 and 59, and each second greeting follows 4 s after its
    // unicorn appears. Adding 69 gives the second round, 82, 105 and 128. Stopping at 140 leaves
    // out a third round, whose first showing would come at 151.
    watch(140.0);
    expectTimes(shownAt[0], {13, 82}, "unicorn 0 shown");
    expectTimes(shownAt[1], {36, 105}, "unicorn 1 shown");
    expectTimes(shownAt[2], {59, 128}, "unicorn 2 shown");
    const std::map<std::string, std::vector<double>> greetings = {{"unicorn1", {13, 82}},  {"unicorn4", {17, 86}},
                                                                  {"unicorn2", {36, 105}}, {"unicorn5", {40, 109}},
                                                                  {"unicorn3", {59, 128}}, {"unicorn6", {63, 132}}};
    for (const auto& [clip, times] : greetings) {
        expectTimes(heardAt[clip], times, clip);
    }
}

TEST_F(UnicornProps, OnlyTheNamedAxisMovesAndEachGoesBackBeforeItHides) {
    struct Check {
        double at;
        int unicorn;
        Vector3 local;
        bool shown;
    };
    // The times must rise from row to row, since watch can only go forward. Unicorn 0 shows the
    // pattern: out at x = 6 at 15.1, back at 9.21 but still shown at 23.1, and hidden by 36.05.
    // Unicorn 1 moves along y and unicorn 2 along x, and the other coordinates keep their starting
    // values.
    const Check checks[] = {
        {15.1, 0, {6.0f, 0.4f, 1.0f}, true},    {23.1, 0, {9.21f, 0.4f, 1.0f}, true},
        {36.05, 0, {9.21f, 0.4f, 1.0f}, false}, {38.1, 1, {-0.3f, 2.0f, 2.0f}, true},
        {46.1, 1, {-0.3f, 3.5f, 2.0f}, true},   {61.1, 2, {-0.68f, 0.1f, 3.0f}, true},
        {69.1, 2, {-3.33f, 0.1f, 3.0f}, false},
    };
    for (const Check& c : checks) {
        watch(c.at - now);
        const GameObject* u = unicorns[static_cast<std::size_t>(c.unicorn)];
        EXPECT_TRUE(platform::approxEqual(u->transform().localPosition(), c.local, 1e-3f)) << "at " << c.at;
        EXPECT_EQ(u->activeSelf(), c.shown) << "at " << c.at;
    }
}

TEST_F(UnicornProps, HidingTheManagerStopsTheLoopAndTheGreetingStillToCome) {
    // Stops between the first greeting at 13 and the second at 17, so one has been heard and one
    // is still to come.
    watch(14.0);
    manager->setActive(false);
    watch(5.0);
    manager->setActive(true);
    // Long enough to tell a dead loop from a living one: a loop that went on would show unicorn 1
    // at 36, and one that began again at 19 would greet with unicorn1 a second time at 32.
    watch(60.0);
    EXPECT_EQ(heardAt["unicorn1"].size(), 1U);
    EXPECT_TRUE(heardAt["unicorn4"].empty());
    EXPECT_TRUE(shownAt[1].empty());
}

TEST_F(UnicornProps, TheHandlerBringsItsUnicornToTheFirstPlaceTwice) {
    GameObject* unicorn = GameObject::create("unicorn");
    unicorn->transform().setLocalPosition({-2, 0, 0});
    GameObject* first = GameObject::create("first");
    first->transform().setLocalPosition({1, 0.5f, 2});
    GameObject* second = GameObject::create("second");
    // Far from the first place, so a handler that went here instead would miss the checks by a
    // wide margin.
    second->transform().setLocalPosition({9, 9, 9});
    auto* handler = GameObject::create("handler")->addComponent<slime::UniCornHandler>();
    handler->unicorn = unicorn;
    handler->unicornPositions = {&first->transform(), &second->transform()};
    frames(1);
    runFor(0.2);
    const Vector3 halfway = unicorn->transform().localPosition();
    // Asks only for a place between the start and the goal, so the check does not depend on the
    // exact curve of the movement.
    EXPECT_GT(halfway.x, -2.0f);
    EXPECT_LT(halfway.x, 1.0f);
    runFor(0.2);
    EXPECT_TRUE(platform::approxEqual(unicorn->transform().localPosition(), {1, 0.5f, 2}, 1e-4f));
    // Knocked off its place before the second tween, it settles there again.
    unicorn->transform().setLocalPosition({0, 0, 0});
    runFor(0.5);
    EXPECT_TRUE(platform::approxEqual(unicorn->transform().localPosition(), {1, 0.5f, 2}, 1e-4f));
}

TEST_F(UnicornProps, AHandlerWithoutPlacesWritesOneErrorAndMovesNothing) {
    GameObject* unicorn = GameObject::create("unicorn");
    auto* handler = GameObject::create("handler")->addComponent<slime::UniCornHandler>();
    handler->unicorn = unicorn;
    // The list of places is left empty. A full second of frames must still give one error line,
    // and the unicorn must stay at its starting zero.
    runFor(1.0);
    EXPECT_EQ(lineCount("UniCornHandler.unicornPositions"), 1);
    EXPECT_TRUE(platform::approxEqual(unicorn->transform().localPosition(), {}, 1e-6f));
}

} // namespace
