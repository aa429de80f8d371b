/*
 * Checks the timing of the splash components by stepping the engine and sampling the active scene
 * or an item's position. The dart tests take one sample at the far end, one just before the
 * earliest return and one after everything has settled. The last test runs several items together
 * to see that their returns spread out without disturbing the shared random stream.
 */
#include "shell/ItemMoveSplash.h"
#include "shell/SplashScript.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

namespace {

using Dir = slime::ItemMoveSplash::Dir;
using platform::Vector3;

class Splash : public testing_support::EngineTest {};

TEST_F(Splash, SplashScriptLoadsItsSceneATenthOfASecondAfterItStarts) {
    engine.setSceneTable({{"splash",
                           [](platform::Scene& scene) {
                               scene.createObject("splash")->addComponent<slime::SplashScript>()->Scenenumber = 1;
                           }},
                          {"menu", {}}});
    engine.requestSceneLoad(0);
    frames(1);
    ASSERT_EQ(platform::SceneManager::activeSceneIndex(), 0);
    frames(5); // 0.083 s after the start
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 0);
    frames(2); // the call is due at 0.1 s; the load takes effect the frame after
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);
}

struct DartCase {
    Dir dir;
    Vector3 away;     ///< the offset at the far end of the dart
    float outSeconds; ///< how long the dart out takes
    // Seconds from the start of the dart before which the item must not have begun to return.
    float earliestBack;
};

// gtest finds this by argument-dependent lookup, so it has to stay in DartCase's namespace;
// failures then name the direction instead of dumping bytes.
void PrintTo(const DartCase& c, std::ostream* os) {
    *os << "dir " << static_cast<int>(c.dir);
}

// Splash already brings gtest's Test base, so only the parameter interface is added; TestWithParam
// would bring a second one.
class ItemMoveSplashDarts : public Splash, public ::testing::WithParamInterface<DartCase> {};

TEST_P(ItemMoveSplashDarts, DartsOffAlongOneAxisAndSpringsBackToItsPlace) {
    const DartCase& c = GetParam();
    const Vector3 home{100.0f, 200.0f, 5.0f};
    platform::GameObject* item = engine.activeScene().createObject("item");
    item->transform().setPosition(home);
    item->addComponent<slime::ItemMoveSplash>()->dir = c.dir;

    frames(1); // it starts, and the dart with it
    runFor(c.outSeconds);
    const Vector3 far = item->transform().position();
    EXPECT_NEAR(far.x, home.x + c.away.x, 1e-3);
    EXPECT_NEAR(far.y, home.y + c.away.y, 1e-3);
    EXPECT_EQ(far.z, home.z);
    // Still away until the earliest the return can have begun.
    runFor(c.earliestBack - c.outSeconds - 0.02);
    // Sampled 0.02 s before the earliest return: for XR, 0.2 s out plus 0.48 s more makes 0.68 s
    // of the 0.7 s.
    EXPECT_NEAR(item->transform().position().x, far.x, 1e-3);
    EXPECT_NEAR(item->transform().position().y, far.y, 1e-3);
    runFor(1.5);
    EXPECT_EQ(item->transform().position(), home);
}

INSTANTIATE_TEST_SUITE_P(Dirs, ItemMoveSplashDarts,
                         ::testing::Values(DartCase{Dir::XR, {2000, 0, 0}, 0.2f, 0.7f},
                                           DartCase{Dir::XL, {-2000, 0, 0}, 0.5f, 0.7f},
                                           DartCase{Dir::YU, {0, 500, 0}, 0.2f, 0.5f},
                                           DartCase{Dir::YD, {0, -500, 0}, 0.2f, 0.5f}));

TEST_F(Splash, ItemsComeBackStaggeredAndADirOutsideTheFourDoesNothing) {
    std::vector<platform::GameObject*> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(engine.activeScene().createObject("item"));
        items.back()->addComponent<slime::ItemMoveSplash>()->dir = Dir::XR;
    }
    platform::GameObject* odd = engine.activeScene().createObject("odd");
    odd->transform().setPosition({7, 8, 9});
    odd->addComponent<slime::ItemMoveSplash>()->dir = static_cast<Dir>(4);
    // Takes the first value of the default-seeded stream, then rewinds it. If the items draw
    // nothing from that stream, the next value at the end of the test is this same one.
    const float before = platform::Random::value();
    platform::Random::seed(platform::Random::kDefaultSeed);

    std::vector<int> backAt(items.size(), -1);
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        for (size_t i = 0; i < items.size(); ++i) {
            // Items also stand at x 0 before they dart off, so the early frames are skipped. At 60
            // frames a second the dart out is over after about 12 frames and no return begins
            // before about frame 42.
            if (backAt[i] < 0 && frame > 20 && items[i]->transform().position().x == 0.0f) {
                backAt[i] = frame;
            }
        }
        EXPECT_EQ(odd->transform().position(), (Vector3{7, 8, 9}));
    }
    const std::set<int> distinct(backAt.begin(), backAt.end());
    EXPECT_EQ(distinct.count(-1), 0u);
    // The set merges items that returned in the same frame, so 3 of 4 lets one pair coincide.
    EXPECT_GE(distinct.size(), 3u) << "the returns are not staggered";
    // The stagger does not draw from the game's own stream.
    EXPECT_EQ(platform::Random::value(), before);
}

} // namespace
