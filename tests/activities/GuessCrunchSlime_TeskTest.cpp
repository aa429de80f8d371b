// The guess game on a small stage: four slimes under the downward camera, each with two loose pieces
// named as the game reads them, the scene's deformer input, confetti, a retry button, four hints and an
// activity panel. The pointer is driven with real input events, so picks, crunching time and the
// verdict's delays run as in the game.

#include "SoftBodyTestScene.h"

#include "activities/GuessCrunchSlime_Tesk.h"
#include "activities/Tesk_MeshDeformer.h"
#include "activities/Tesk_MeshDeformerInput.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/MeshCollider.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/ParticlePresets.h"
#include "shell/activitymanager.h"
#include "shell/test.h"

#include <array>
#include <string>

namespace {

using platform::GameObject;
using platform::MaterialPtr;
using platform::Vector2;
using platform::Vector3;
using slime::GuessCrunchSlime_Tesk;

// Corners of a square one unit wide around the origin. The index is shared by kPlaces,
// game->slimes and game->fractures, while object names count from 1: index 1 is "slime2" with its
// "Part2Fractures".
constexpr std::array<Vector3, 4> kPlaces = {Vector3{-0.5f, 0, -0.5f}, Vector3{0.5f, 0, -0.5f}, Vector3{-0.5f, 0, 0.5f},
                                            Vector3{0.5f, 0, 0.5f}};

// The constructor only prepares the sound, the colours and the scene's choice. Each test then
// calls build() itself, because the list of colours to reveal has to be in place before the game's
// first frame.
class GuessGame : public softbody_test::SoftBodyTest {
protected:
    GuessGame() {
        sound->unicorn6 = audio_test::tone("unicorn6", 0.5);
        for (int i = 0; i < 4; ++i) {
            colours[i] = platform::makeMaterial("colour " + std::to_string(i), platform::ShaderKind::Slime);
        }
        all = {colours[0], colours[1], colours[2], colours[3]};
        wrong = {colours[0], colours[1]};
        // The chosen colour is colours[2], so a reveal from `wrong` can never match it and a list
        // holding nothing else always does.
        slime::test::scenematerial = colours[2];
        slime::test::scenenumber = 2;
    }
    // The scene's choice lives outside the fixture and would carry over into the next test, so it
    // is put back to no material and number 0.
    ~GuessGame() override {
        slime::test::scenematerial = nullptr;
        slime::test::scenenumber = 0;
    }

    /// Builds the stage with these colours to reveal (all four by default) and runs its first frame.
    void build(std::vector<MaterialPtr> assign = {}) {
        input = camera->gameObject().addComponent<slime::Tesk_MeshDeformerInput>();
        game = GameObject::create("game")->addComponent<GuessCrunchSlime_Tesk>();
        game->cameradeform = &camera->gameObject();
        // One second of crunching brings the reveal: a hold of 1.1 s passes it, one of 0.5 s does
        // not.
        game->colorAppearTime = 1.0f;
        // The list is handed on as it is, an empty one included; the test without colours relies
        // on that.
        game->materialsToAssign = assign;
        game->defaultmaterial = colours[0];
        for (int i = 0; i < 4; ++i) {
            auto* deformer = addSlime<slime::Tesk_MeshDeformer>("slime" + std::to_string(i + 1), kPlaces[i]);
            // Flat, so the pieces bobbing down toward the table stay above it and under the finger.
            deformer->transform().setLocalScale({1.0f, 0.2f, 1.0f});
            deformer->gameObject().addComponent<platform::MeshCollider>();
            game->slimes.emplace_back(&deformer->gameObject());
            slime::Fractures record;
            for (int p = 0; p < 2; ++p) {
                GameObject* piece = GameObject::create("Part" + std::to_string(i + 1) + "Fractures");
                piece->setTag("Pop");
                // The two pieces sit at x -0.12 and +0.12 and are 0.24 wide, so together they
                // cover -0.24 to 0.24 without a gap, above the slime as the camera sees it.
                piece->transform().setPosition(kPlaces[i] + Vector3{p == 0 ? -0.12f : 0.12f, 0.4f, 0.0f});
                piece->addComponent<platform::BoxCollider>()->setSize({0.24f, 0.1f, 0.3f});
                record.fracture.emplace_back(piece);
            }
            game->fractures.push_back(record);
            GameObject* hint = GameObject::create("hint" + std::to_string(i + 1));
            // Hints start hidden, so an active one must have been switched on by the game.
            hint->setActive(false);
            game->HINTS.emplace_back(hint);
        }
        GameObject* burst = GameObject::create("confetti");
        confetti = burst->addComponent<platform::ParticleSystem>();
        platform::configureConfetti(*confetti);
        game->confetti = confetti;
        retry = GameObject::create("retrybtn");
        retry->setActive(false);
        game->retrybtn = retry;
        panel = GameObject::create("activitypanel");
        auto* activities = GameObject::create("activities")->addComponent<slime::activitymanager>();
        activities->activitypanel = panel;
        panel->setActive(false);
        // Runs only now, when every list and reference is filled, so that the game's first frame
        // finds the whole stage.
        frames(1);
    }

    // Aims at the centre of the slime's second piece (x + 0.12, y 0.4) rather than at the slime's
    // middle, where the two boxes meet and a pick could land on either.
    Vector2 over(int slimeIndex) const {
        const Vector3 p = camera->worldToScreenPoint(kPlaces[slimeIndex] + Vector3{0.12f, 0.4f, 0.0f});
        return {p.x, p.y};
    }
    /// Holds the pointer on a piece of slime `index` for `seconds`, then lifts it.
    void crunch(int index, double seconds) {
        // The press starts the try and the time is gathered during runFor, so with more than a
        // second in all the reveal happens before the pointer is lifted.
        press(over(index));
        runFor(seconds);
        release(over(index));
    }
    // Null until a colour has been given, since build() assigns no material to the slimes.
    MaterialPtr wornBy(int index) const {
        return game->slimes[index]->getComponent<platform::MeshRenderer>()->sharedMaterial();
    }
    // Looks at the first piece to speak for both. It is the collider's own switch, which can be on
    // while the piece itself is hidden, as after a reveal and a new try.
    bool pieceColliderOn(int index) const {
        return game->fractures[index].fracture[0]->getComponent<platform::BoxCollider>()->enabled();
    }
    bool slimeColliderOn(int index) const {
        return game->slimes[index]->getComponent<platform::MeshCollider>()->enabled();
    }
    std::array<MaterialPtr, 4> colours;
    /// Every colour, and two that are never the chosen one (colours[2]).
    std::vector<MaterialPtr> all, wrong;
    // Filled by build() and null before it, so a test must not touch them earlier.
    slime::Tesk_MeshDeformerInput* input = nullptr;
    GuessCrunchSlime_Tesk* game = nullptr;
    platform::ParticleSystem* confetti = nullptr;
    GameObject* retry = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(GuessGame, CrunchingCountsOnlyWhilePiecesAreUnderTheHeldPointer) {
    build(wrong);
    crunch(1, 0.5);
    EXPECT_TRUE(game->isCalled);
    EXPECT_EQ(game->activeSlimeIndex1, 1);
    // Only the chosen slime's pieces and slime can be crunched for the rest of the try.
    EXPECT_TRUE(pieceColliderOn(1));
    EXPECT_TRUE(slimeColliderOn(1));
    for (int other : {0, 2, 3}) {
        EXPECT_FALSE(pieceColliderOn(other)) << other;
        EXPECT_FALSE(slimeColliderOn(other)) << other;
    }
    // Kept as the exact value to compare with later: a paused clock must not move at all, while
    // the 0.05 s margin below only allows for the frames at the ends of the hold.
    const float crunched = game->elapsedTime;
    EXPECT_NEAR(crunched, 0.5f, 0.05f);

    runFor(1.0); // lifted: the time pauses
    EXPECT_EQ(game->elapsedTime, crunched);
    press(over(0)); // the other slimes' pieces no longer answer: held, but no crunching
    runFor(1.0);
    release(over(0));
    EXPECT_EQ(game->elapsedTime, crunched);
    EXPECT_FALSE(game->isTimeElapsed);
    EXPECT_EQ(lineCount("Time Done"), 0);

    // 0.5 s from the first hold and 0.6 s from this one make 1.1 s, past the 1 s limit. Neither
    // hold is long enough alone, so the reveal proves that the time survives lifting the pointer.
    crunch(1, 0.6);
    EXPECT_TRUE(game->isTimeElapsed);
    EXPECT_EQ(lineCount("Time Done"), 1);
    EXPECT_FALSE(game->fractures[1].fracture[0]->activeSelf());
    EXPECT_FALSE(game->fractures[1].fracture[1]->activeSelf());
    // firstMatIndex counts within materialsToAssign. It can index `colours` here because `wrong`
    // holds the first two of them in the same order.
    EXPECT_EQ(wornBy(1), colours[game->firstMatIndex]);
}

TEST_F(GuessGame, ARightGuessFreezesTheInputCheersAndOpensThePanelTwoSecondsLater) {
    // Both entries are the chosen colour, so the random pick cannot matter.
    build({colours[2], colours[2]});
    // Starts at 1 so that the 0 read at the end must have been written by the game; the default of
    // -1 would show a missing key.
    platform::Prefs::setInt("Guessadloaded", 1);
    crunch(3, 1.1);
    ASSERT_EQ(wornBy(3), colours[2]);
    runFor(1.7); // the reveal came about 0.1 s before the release; the verdict waits 2 s
    EXPECT_EQ(lineCount("correct"), 0);
    // Counted from the reveal, 0.1 + 1.7 = 1.8 s was too early for the verdict, and 0.35 s more
    // makes 2.15 s, just past it.
    runFor(0.35);
    EXPECT_EQ(lineCount("correct"), 1);
    EXPECT_FALSE(input->enabled());
    EXPECT_EQ(eventCount("sound unicorn6"), 1);
    EXPECT_TRUE(confetti->isPlaying());
    EXPECT_FALSE(panel->activeSelf());
    platform::Time::setTimeScale(0.0f); // the panel's wait is in real time
    runFor(2.05);
    platform::Time::setTimeScale(1.0f);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(platform::Prefs::getInt("Guessadloaded", -1), 0);
    EXPECT_FALSE(retry->activeSelf());
}

TEST_F(GuessGame, WrongGuessesGiveASecondTryWithTheOtherColourThenTheRetryButton) {
    build(wrong);
    crunch(1, 1.1);
    // With the 0.1 s left over from the crunch this is 2.15 s after the reveal, enough for the 2 s
    // verdict.
    runFor(2.05);
    EXPECT_EQ(lineCount("TRYAGAIN"), 1);
    EXPECT_EQ(game->life, 0);
    EXPECT_FALSE(game->isCalled);
    EXPECT_FALSE(game->isTimeElapsed);
    // The second try has to gather its full second again, which is why the next crunch is 1.1 s
    // long too.
    EXPECT_EQ(game->elapsedTime, 0.0f);
    EXPECT_FALSE(retry->activeSelf());
    for (int i = 0; i < 4; ++i) { // every collider back; the revealed pieces stay hidden
        EXPECT_TRUE(pieceColliderOn(i)) << i;
        EXPECT_TRUE(slimeColliderOn(i)) << i;
    }
    EXPECT_FALSE(game->fractures[1].fracture[0]->activeSelf());

    crunch(2, 1.1);
    EXPECT_EQ(game->activeSlimeIndex2, 2);
    EXPECT_TRUE(slimeColliderOn(1)); // the two slimes of this round stay pressable
    EXPECT_FALSE(slimeColliderOn(0));
    // Checked first, because a slime without any colour would also differ from slime 1 and let the
    // next line pass for nothing.
    ASSERT_NE(wornBy(2), nullptr);
    EXPECT_NE(wornBy(2), wornBy(1));
    runFor(2.05);
    EXPECT_EQ(lineCount("wrong 2"), 1);
    EXPECT_EQ(lineCount("correct"), 0);
    EXPECT_TRUE(retry->activeSelf());
    EXPECT_TRUE(input->enabled());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(GuessGame, TheSecondRevealNeverRepeatsTheFirstColour) {
    build(all);
    for (int first = 0; first < 4; ++first) {
        // Twenty fixed seeds for each excluded index give 80 draws that are the same on every run,
        // so a failure can be repeated.
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            platform::Random::seed(seed);
            EXPECT_NE(game->RandomRangeExcept(0, 4, first), first);
        }
    }
}

TEST_F(GuessGame, DuringTheFirstTryASlimeZeroWearingTheChosenColourCountsAsRight) {
    build(wrong);
    // Slime 3 can only turn colours[0] or colours[1], so the "correct" line below must come from
    // slime 0, which was never crunched.
    game->slimes[0]->getComponent<platform::MeshRenderer>()->setSharedMaterial(colours[2]);
    crunch(3, 1.1);
    runFor(2.05);
    EXPECT_EQ(lineCount("correct"), 1);
}

TEST_F(GuessGame, TheHintFollowsTheSlimeNumberAndAnEmptyPairFindsTheDefaultSlime) {
    struct Case {
        MaterialPtr material;
        int number;
        int hint; // -1: none
        int compared;
    };
    // Numbers 1 to 4 show the hint one index lower, as 4 shows index 3; 0 and 5 show none. Without
    // a material the number is ignored: hint 0 and the default colours[0] are used even for number
    // 4.
    const Case cases[] = {{colours[2], 2, 1, 2},  {colours[3], 4, 3, 3}, {colours[1], 3, 2, 1}, {colours[1], 0, -1, 1},
                          {colours[1], 5, -1, 1}, {nullptr, 0, 0, 0},    {nullptr, 4, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        slime::test::scenematerial = c.material;
        slime::test::scenenumber = c.number;
        // Created after the scene's values are set and filled before its first frame, in which it
        // picks the hint and the colour to compare.
        auto* hinted = GameObject::create("hinted game")->addComponent<GuessCrunchSlime_Tesk>();
        hinted->defaultmaterial = colours[0];
        for (int i = 0; i < 4; ++i) {
            GameObject* hint = GameObject::create("hint");
            hint->setActive(false);
            hinted->HINTS.emplace_back(hint);
        }
        frames(1);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(hinted->HINTS[i]->activeSelf(), i == c.hint) << i;
        }
        EXPECT_EQ(hinted->materialToCompare, colours[c.compared]);
        platform::destroy(&hinted->gameObject());
        frames(1);
    }
}

TEST_F(GuessGame, TooFewColoursLogTheFaultInsteadOfHanging) {
    build({colours[0]});
    crunch(1, 1.1);
    runFor(2.05);
    crunch(2, 1.1); // the second reveal has no other colour to give
    EXPECT_EQ(lineCount("materialsToAssign needs two colours"), 1);
    EXPECT_NE(wornBy(2), colours[0]);
    // The upper bound is exclusive, so 3 is the only candidate and also the excluded number. The
    // call returns it and logs instead of drawing for ever.
    EXPECT_EQ(game->RandomRangeExcept(3, 4, 3), 3);
    EXPECT_EQ(lineCount("no number in 3..3 other than 3"), 1);
}

TEST_F(GuessGame, NoColoursAtAllLeaveTheSlimeAsItIs) {
    build({});
    crunch(1, 1.1);
    EXPECT_EQ(lineCount("materialsToAssign is empty"), 1);
    EXPECT_EQ(wornBy(1), nullptr);
    // The try still runs to its verdict without a reveal: the slime wears nothing that matches, so
    // it counts as a wrong guess.
    runFor(2.05);
    EXPECT_EQ(lineCount("TRYAGAIN"), 1);
}

TEST_F(GuessGame, MultiTouchModeOnlySpinsPopPiecesAndNeverGuesses) {
    build(all);
    game->singletouch = false;
    // The second piece, since that is the one over() points at.
    GameObject* piece = game->fractures[1].fracture[1].get();
    const float before = piece->transform().position().y;
    engine.input().push({platform::InputEventKind::TouchDown, over(1), 1});
    frames(1);
    for (int step = 1; step <= 60; ++step) { // a moving touch keeps spinning what it is on
        // The offset switches between 0 and 1 pixel, so every event is a real movement that stays
        // on the same piece.
        engine.input().push({platform::InputEventKind::TouchMove, over(1) + Vector2{0.0f, (step % 2) * 1.0f}, 1});
        frames(1);
    }
    engine.input().push({platform::InputEventKind::TouchUp, over(1), 1});
    frames(1);
    EXPECT_FALSE(game->isCalled);
    EXPECT_EQ(game->elapsedTime, 0.0f);
    EXPECT_TRUE(pieceColliderOn(0));
    EXPECT_LT(piece->transform().position().y, before); // bobbing toward 0.054..0.1487
}

} // namespace
