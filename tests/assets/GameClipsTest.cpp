/*
 * Registers the game's sound clips once for the whole suite, then checks them by name: that they
 * exist, can be heard, stay within range, differ from one another and come out the same when made
 * again. The table from expectedClips drives the first two tests, and each clip's Kind picks the
 * length and edge checks it must pass. The tests share the global AudioClips registry.
 */
#include "assets/sounds/GameClips.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::AudioClips;

// TouchLoop and LongLoop share the seam check and differ only in the length they must exceed, 2 or
// 20 seconds.
enum class Kind { Effect, TouchLoop, LongLoop };

const std::map<std::string, Kind>& expectedClips() {
    static const std::map<std::string, Kind> clips = [] {
        std::map<std::string, Kind> m;
        for (const char* name :
             {"paste",           "slime",           "selection",       "popsound",  "spray",        "cutting",
              "nailpolish",      "poking",          "racketupsound",   "crusher1",  "unicorn1",     "unicorn2",
              "unicorn3",        "unicorn4",        "unicorn5",        "unicorn6",  "slimesound_1", "slimesound_2",
              "slimesound_3",    "slimesound_4",    "crusher_1",       "crusher_2", "crusher_3",    "crusher_4",
              "slimeparticle_1", "slimeparticle_2", "slimeparticle_3", "locked"}) {
            m[name] = Kind::Effect;
        }
        // The Sounds/ prefix makes these separate clips: Sounds/rain and rain are both registered
        // and must not hold the same samples.
        for (const char* name : {"Sounds/slime", "Sounds/waves", "Sounds/fire", "Sounds/forest", "Sounds/rain"}) {
            m[name] = Kind::TouchLoop;
        }
        for (const char* name : {"music", "rain", "forest", "waves", "fire"}) {
            m[name] = Kind::LongLoop;
        }
        return m;
    }();
    return clips;
}

class GameClipsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::Log::setEcho(nullptr);
        // Clears the registry first, so a clip found later comes from registerGameClips and not
        // from an earlier suite.
        AudioClips::clear();
        slime::registerGameClips();
    }
};

TEST_F(GameClipsTest, EveryClipExistsIsAudibleAndNeverClips) {
    for (const auto& [name, kind] : expectedClips()) {
        SCOPED_TRACE(name);
        const platform::AudioClipPtr clip = AudioClips::find(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), name);
        ASSERT_GT(clip->frames(), 0);
        float peak = 0;
        for (const float s : clip->samples()) {
            // A NaN would slip past the peak, because std::max keeps the old value when the
            // comparison with NaN is false.
            ASSERT_TRUE(std::isfinite(s));
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(peak, 0.05f) << "audible";
        const auto s = clip->samples();
        if (kind == Kind::Effect) {
            EXPECT_LT(clip->length(), 2.0f) << "an effect is short";
            EXPECT_LT(std::abs(s.front()), 0.02f) << "starts without a click";
            EXPECT_LT(std::abs(s.back()), 0.02f) << "ends without a click";
        } else {
            // Playback jumps from the last sample back to the first, so a large step between them
            // would be heard on each pass.
            EXPECT_LT(std::abs(s.back() - s.front()), 0.1f) << "the loop's seam does not jump";
            EXPECT_GT(clip->length(), kind == Kind::LongLoop ? 20.0f : 2.0f);
        }
    }
}

TEST_F(GameClipsTest, EveryClipSoundsDifferent) {
    std::vector<platform::AudioClipPtr> clips;
    for (const auto& [name, kind] : expectedClips()) {
        clips.push_back(AudioClips::find(name));
    }
    for (size_t a = 0; a < clips.size(); ++a) {
        for (size_t b = a + 1; b < clips.size(); ++b) {
            const auto x = clips[a]->samples();
            const auto y = clips[b]->samples();
            // The sizes are compared first, which also keeps std::equal from reading past the end
            // of y.
            EXPECT_FALSE(x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin()))
                << clips[a]->name() << " and " << clips[b]->name() << " are the same sound";
        }
    }
}

TEST_F(GameClipsTest, MakingThemAgainGivesTheSameSamples) {
    const platform::AudioClipPtr before = AudioClips::find("crusher_2");
    const platform::AudioClipPtr loopBefore = AudioClips::find("Sounds/rain");
    slime::registerGameClips();
    const platform::AudioClipPtr after = AudioClips::find("crusher_2");
    const platform::AudioClipPtr loopAfter = AudioClips::find("Sounds/rain");
    // Different pointers show that the clips really were made again; without this, the comparison
    // below could be of a clip with itself.
    ASSERT_NE(before, after);
    EXPECT_TRUE(std::ranges::equal(before->samples(), after->samples()));
    EXPECT_TRUE(std::ranges::equal(loopBefore->samples(), loopAfter->samples()));
}

TEST_F(GameClipsTest, ListsHoldTheirVariantsInOrder) {
    const auto crusher = slime::gameClipList("crusher");
    // Only the underscored names count as variants: the clip crusher1 also exists, but the list
    // holds crusher_1 to crusher_4.
    ASSERT_EQ(crusher.size(), 4u);
    EXPECT_EQ(crusher.front()->name(), "crusher_1");
    EXPECT_EQ(slime::gameClipList("slimesound").size(), 4u);
    EXPECT_EQ(slime::gameClipList("slimeparticle").size(), 3u);
    // Emptied so that the line found below can only come from the lookup of the unknown list.
    platform::Log::clear();
    EXPECT_TRUE(slime::gameClipList("nosuchlist").empty());
    EXPECT_TRUE(platform::Log::hasLine("nosuchlist"));
}

} // namespace
