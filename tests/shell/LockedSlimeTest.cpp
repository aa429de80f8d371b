/*
 * Drives the lock on a play button through a press and samples it frame by frame. The lock goes by
 * the button's interactable flag: while it is off, a press gives a haptic, a sound, a wiggle of
 * the button, a bounce of the workshop's button and a hint that later hides itself; while it is
 * on, lockedpress() does none of that. Sounds and haptics are counted as events after a mark, and
 * motion is read from the transforms.
 */
#include "shell/LockedSlime.h"

#include "ShellTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using platform::GameObject;
using slime::LockedSlime;

// A play button with its two icons, its workshop's button and the hint, as the menu's selector has them.
class LockedSlimeTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        startGame({{"menu", [this](platform::Scene& scene) {
                        auto object = [&](const char* name) {
                            GameObject* o = scene.createObject(name);
                            o->addComponent<platform::RectTransform>();
                            return o;
                        };
                        play = object("play2");
                        button = play->addComponent<platform::Button>();
                        // This flag is what makes the button count as locked; nothing is set on
                        // the lock component itself to say so.
                        button->interactable = false;
                        lock = play->addComponent<LockedSlime>();
                        lock->lockicon = object("play2lock");
                        lock->playicon = object("playicon");
                        lock->workshop = workshop = object("rainbowscene2");
                        lock->hint = hint = object("lockhint");
                        hint->setActive(false);
                        lock->lockedsound = audio_test::tone("locked", 0.3, 8000);
                    }}});
        load(1);
    }

    // The button's turn about z in degrees, -180 to 180.
    float turn() const {
        // A lean of -10 degrees reads as 350 and is brought back to -10 here; without this, abs()
        // would take a small lean for a huge swing.
        const float z = play->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }

    GameObject* play = nullptr;
    GameObject* workshop = nullptr;
    GameObject* hint = nullptr;
    platform::Button* button = nullptr;
    LockedSlime* lock = nullptr;
};

TEST_F(LockedSlimeTest, ALockedPressSoundsWigglesHintsAndComesToRest) {
    EXPECT_TRUE(lock->lockicon->activeSelf());
    EXPECT_FALSE(lock->playicon->activeSelf());
    const size_t from = mark();
    lock->lockedpress();
    EXPECT_EQ(events("haptic light", from), 1);
    EXPECT_EQ(events("sound locked", from), 1);
    EXPECT_TRUE(hint->activeSelf());

    float widest = 0.0f;
    bool swungBothWays[2] = {false, false};
    float biggestBounce = 1.0f;
    for (int frame = 0; frame < 30; ++frame) { // 0.5 s, the wiggle's length
        frames(1);
        widest = std::max(widest, std::abs(turn()));
        // The slot is picked by sign but set only beyond 1 degree: a turn of 0.5 picks slot 1 and
        // leaves it as it was, while -3 sets it.
        swungBothWays[turn() > 1.0f ? 0 : 1] |= std::abs(turn()) > 1.0f;
        biggestBounce = std::max(biggestBounce, workshop->transform().localScale().x);
    }
    EXPECT_GT(widest, 5.0f);
    EXPECT_LE(widest, lock->wiggleDegrees + 0.01f);
    EXPECT_TRUE(swungBothWays[0] && swungBothWays[1]);
    EXPECT_GT(biggestBounce, 1.04f) << "the workshop's button shows where the slime is made";
    frames(2);
    EXPECT_NEAR(turn(), 0.0f, 1e-3f) << "the wiggle ends where it began";
    EXPECT_NEAR(workshop->transform().localScale().x, 1.0f, 1e-3f);

    // The 32 frames so far are 0.53 s, so the next check falls at 2.33 s and the one after it at
    // 2.58 s; the hint has to hide between the two.
    runFor(1.8); // 2.33 s after the press
    EXPECT_TRUE(hint->activeSelf());
    runFor(0.25);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(LockedSlimeTest, AnUnlockedButtonShowsItsPlayIconAndLeavesPressesToTheButton) {
    button->interactable = true;
    // The icons follow the flag when the component next runs, so a frame has to pass before they
    // are read.
    frames(1);
    EXPECT_FALSE(lock->lockicon->activeSelf());
    EXPECT_TRUE(lock->playicon->activeSelf());
    const size_t from = mark();
    lock->lockedpress();
    frames(10);
    EXPECT_EQ(events("sound locked", from), 0);
    EXPECT_EQ(events("haptic light", from), 0);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FLOAT_EQ(turn(), 0.0f);
}

TEST_F(LockedSlimeTest, AMissingHintOrWorkshopSkipsOnlyItsPart) {
    lock->hint = nullptr;
    lock->workshop = nullptr;
    const size_t from = mark();
    lock->lockedpress();
    frames(8);
    EXPECT_EQ(events("sound locked", from), 1);
    EXPECT_GT(std::abs(turn()), 1.0f) << "the wiggle still runs";
    // An unset reference is reported once by its name, although eight frames run after the press.
    EXPECT_EQ(errors("Missing reference: LockedSlime.hint", from), 1);
    EXPECT_EQ(errors("Missing reference: LockedSlime.workshop", from), 1);
}

} // namespace
