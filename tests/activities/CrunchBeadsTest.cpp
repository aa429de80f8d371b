#include "SoftBodyTestScene.h"

#include "activities/CrunchBeads.h"
#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "assets/PrimitiveMeshes.h"

#include <numeric>
#include <vector>

namespace {

using platform::Vector3;
using softbody_test::kCentre;

// A beaded dome under the stage's camera, dented locally as the scenes do: scaled 10 under a stand
// scaled 1/10, pressed with the input's default force.
class CrunchBeadsTest : public softbody_test::SoftBodyTest {
protected:
    CrunchBeadsTest() {
        camera->gameObject().addComponent<slime::MeshDeformerInput>();
        platform::GameObject* stand = platform::GameObject::create("stand");
        stand->transform().setLocalScale(Vector3::one() * 0.1f);
        platform::GameObject* object = platform::GameObject::create("Slime", &stand->transform());
        object->transform().setLocalScale(Vector3::one() * 10.0f);
        object->addComponent<platform::MeshFilter>()->setSharedMesh(slime::assets::makeSlimeDome({.resolution = 48}));
        object->addComponent<platform::MeshRenderer>();
        auto* box = object->addComponent<platform::BoxCollider>();
        box->setCenter({0, 0.14f, 0});
        box->setSize({1, 0.28f, 1});
        deformer = object->addComponent<slime::MeshDeformer>();
        platform::GameObject* drawn = platform::GameObject::create("beads", &object->transform());
        auto* filter = drawn->addComponent<platform::MeshFilter>();
        drawn->addComponent<platform::MeshRenderer>();
        beads = object->addComponent<slime::CrunchBeads>();
        beads->beads = filter;
        beads->beadShape = slime::assets::makeSphere(6, 4);
        moveTo(kCentre); // the pointer rests where it will press, so the press itself is no move
    }

    std::vector<int> crackledBeads() const {
        std::vector<int> out;
        for (int i = 0; i < beads->beadCount(); ++i) {
            if (beads->crackled(i)) {
                out.push_back(i);
            }
        }
        return out;
    }

    slime::MeshDeformer* deformer = nullptr;
    slime::CrunchBeads* beads = nullptr;
};

TEST_F(CrunchBeadsTest, AStillPressCracklesTheBeadsUnderTheFingerOnce) {
    frames(30);
    ASSERT_GT(beads->beadCount(), 100);
    EXPECT_EQ(beads->crackleCount(), 0);
    EXPECT_EQ(eventCount("haptic light"), 0);
    EXPECT_EQ(eventCount("sound crusher_a"), 0);

    // The first beads crackle within a third of a second; more follow as the dent deepens and widens.
    press();
    frames(20);
    EXPECT_GT(beads->crackleCount(), 0);
    EXPECT_GT(eventCount("sound crusher_a"), 0);
    EXPECT_GT(eventCount("haptic light"), 0);
    frames(100);
    const std::vector<int> crackled = crackledBeads();
    EXPECT_EQ(beads->crackleCount(), static_cast<int>(crackled.size())) << "a bead crackled twice";
    for (int i : crackled) {
        // Only where the dent reaches: around the finger, on the top.
        EXPECT_LT(Vector3(beads->restPosition(i).x, 0, beads->restPosition(i).z).magnitude(), 0.25f) << i;
    }

    // Held still in the settled dent, nothing crackles again.
    const long sounds = eventCount("sound crusher_a");
    frames(60);
    EXPECT_EQ(beads->crackleCount(), static_cast<int>(crackled.size()));
    EXPECT_EQ(eventCount("sound crusher_a"), sounds);
}

TEST_F(CrunchBeadsTest, BeadsCrackleAgainOnlyAfterALiftOrOnceSettled) {
    frames(10);
    press();
    frames(60);
    const int first = beads->crackleCount();
    ASSERT_GT(first, 0);

    // Lifted and pressed again at once, before the dent has sprung back: a new press, a new crackle.
    release();
    frames(2);
    press();
    frames(60);
    const int second = beads->crackleCount();
    EXPECT_GE(second - first, first / 2);

    // A drag there and back: every bead that crackles again while the finger stays down settled first.
    std::vector<int> crackles(static_cast<std::size_t>(beads->beadCount()), 0);
    std::vector<bool> settled(crackles.size(), false);
    std::vector<bool> was(crackles.size());
    for (int i = 0; i < beads->beadCount(); ++i) {
        was[static_cast<std::size_t>(i)] = beads->crackled(i);
    }
    for (int step = -40; step <= 120; ++step) {
        const float x = 270.0f + 3.0f * static_cast<float>(step <= 40 ? step : 80 - step);
        moveTo({x, 480});
        for (int i = 0; i < beads->beadCount(); ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (beads->crackled(i) && !was[k]) {
                EXPECT_TRUE(crackles[k] == 0 || settled[k]) << "bead " << i << " crackled twice without settling";
                ++crackles[k];
                settled[k] = false;
            }
            settled[k] = settled[k] || beads->depth(i) < beads->settleDepth;
            was[k] = beads->crackled(i);
        }
    }
    int beadsCrackledTwice = 0;
    for (int n : crackles) {
        beadsCrackledTwice += n >= 2;
    }
    EXPECT_GT(beadsCrackledTwice, 0) << "the drag back should crackle the settled beads again";
    EXPECT_EQ(beads->crackleCount() - second, std::accumulate(crackles.begin(), crackles.end(), 0));
}

TEST_F(CrunchBeadsTest, BeadsRideTheDentInAndTheSurfaceBackOut) {
    frames(10);
    press();
    frames(30);
    const std::vector<int> crackled = crackledBeads();
    ASSERT_FALSE(crackled.empty());
    const platform::MeshPtr& mesh = beads->beads->sharedMesh();
    ASSERT_NE(mesh, nullptr);
    const int perBead = mesh->vertexCount() / beads->beadCount();
    for (int i : crackled) {
        const Vector3 moved = beads->position(i) - beads->restPosition(i);
        // In by at least its crackle depth (in deformer units: the slime is scaled 10), mostly downward.
        EXPECT_GE(moved.magnitude() * 10.0f, beads->crackleDepth) << i;
        EXPECT_LT(moved.y, -0.5f * moved.magnitude()) << "bead " << i << " should be pushed in with the dent";
    }
    release();
    frames(240);
    for (int i = 0; i < beads->beadCount(); ++i) {
        EXPECT_LT((beads->position(i) - beads->restPosition(i)).magnitude(), 1e-3f) << i;
        EXPECT_FALSE(beads->crackled(i));
    }
    // What is drawn is back too: the bead's shape around its rest centre, round again.
    const int i = crackled.front();
    const Vector3 drawnCentre = (mesh->vertices()[static_cast<std::size_t>(i * perBead)] +
                                 mesh->vertices()[static_cast<std::size_t>(i * perBead + perBead - 1)]) *
                                0.5f;
    EXPECT_LT((drawnCentre - beads->restPosition(i)).magnitude(), 1e-3f);
}

TEST_F(CrunchBeadsTest, ManyCracklesAtOnceAreRateLimitedAndFollowTheSettings) {
    struct Case {
        const char* name;
        bool vibration;
        float effectsVolume;
        bool expectHaptics, expectSounds;
    };
    const Case cases[] = {{"all on", true, 1.0f, true, true},
                          {"vibration off", false, 1.0f, false, true},
                          {"sound off", true, 0.0f, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        haptics->OnOffVibration(c.vibration);
        sound->efxSource->setVolume(c.effectsVolume);
        const long hapticsBefore = eventCount("haptic light");
        const long soundsBefore = eventCount("sound crusher_a");
        const int cracklesBefore = beads->crackleCount();
        // A hard press dents a wide patch at once: many beads crack within a few frames.
        camera->gameObject().getComponent<slime::MeshDeformerInput>()->force = 60.0f;
        press();
        frames(12);
        const int crackles = beads->crackleCount() - cracklesBefore;
        const long sounds = eventCount("sound crusher_a") - soundsBefore;
        const long ticks = eventCount("haptic light") - hapticsBefore;
        EXPECT_GT(crackles, 10);
        // 12 frames are 0.2 s: at most one sound per 0.05 s and one haptic per 0.06 s.
        EXPECT_LE(sounds, 5);
        EXPECT_LE(ticks, 4);
        EXPECT_EQ(sounds > 0, c.expectSounds);
        EXPECT_EQ(ticks > 0, c.expectHaptics);
        release();
        frames(240);
    }
}

TEST_F(CrunchBeadsTest, ASlimeWithoutAMeshSaysSoAndLaysNoBeads) {
    platform::GameObject* bare = platform::GameObject::create("bare");
    bare->addComponent<slime::MeshDeformer>();
    auto* lonely = bare->addComponent<slime::CrunchBeads>();
    frames(3);
    EXPECT_EQ(lonely->beadCount(), 0);
    EXPECT_EQ(lineCount("CrunchBeads on 'bare': no mesh with normals"), 1);
}

} // namespace
