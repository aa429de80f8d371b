// The face-wash strand maker over a real physics world: a box stands in for the slime, the "bottle"
// is an empty object moved above it, the strand a SplineComponent with its TubeGenerator.

#include "activities/SoftBodyTestScene.h"

#include "platform/kits/SplineComponent.h"
#include "platform/kits/TubeGenerator.h"
#include "platform/render/MeshRenderer.h"
#include "workshop/props/SplineGenerator.h"

namespace {

using platform::GameObject;
using platform::SplineComponent;
using platform::SplineSpace;
using platform::Vector3;

// Moves an empty bottle above a box and checks the points that the maker adds to the strand below
// it. In each frame in which the maker is enabled and finds something under the bottle, it adds
// one point, and the tube generator turns the points into a mesh. Disabling the maker pauses the
// growth, and enabling it again carries on the same strand. Tests place the bottle first and run
// frames afterwards, since the point is taken from where the bottle is during the frame.
class SplineGeneratorTest : public softbody_test::SoftBodyTest {
protected:
    SplineGeneratorTest() {
        GameObject* ground = GameObject::create("slime1");
        // The centre is at 0.1 and the box is 0.2 high, so its top lies at 0.2, the height
        // expected of the points below.
        ground->transform().setPosition({0, 0.1f, 0});
        ground->addComponent<platform::BoxCollider>()->setSize({2, 0.2f, 2});
        bottle = GameObject::create("facewash");
        bottle->transform().setPosition({0, 0.6f, 0});
        // The strand object sits away from the origin and turned, so world and local points differ.
        strand = GameObject::create("strand");
        strand->transform().setPosition({0.5f, 0, -0.25f});
        strand->transform().setEulerAngles({0, 30, 0});
        spline = strand->addComponent<SplineComponent>();
        // Set to a type other than the one the first test expects, so that finding CatmullRom
        // there shows that the maker changed it.
        spline->setType(platform::SplineType::Linear);
        strand->addComponent<platform::TubeGenerator>();
        strand->addComponent<platform::MeshRenderer>();
        maker = GameObject::create("scenemanager1")->addComponent<slime::SplineGenerator>();
        maker->spline = strand;
        maker->tool = bottle;
    }

    Vector3 worldPoint(int i) const { return spline->getPoint(i, SplineSpace::World).position; }

    GameObject* bottle = nullptr;
    GameObject* strand = nullptr;
    SplineComponent* spline = nullptr;
    slime::SplineGenerator* maker = nullptr;
};

TEST_F(SplineGeneratorTest, LaysOnePointAFrameWhereTheBottleLooksDownWithTheStrandValues) {
    frames(1);
    EXPECT_EQ(spline->type(), platform::SplineType::CatmullRom);
    ASSERT_EQ(spline->pointCount(), 1);
    // The frame before the loop laid point 0 at x = 0, so four moves bring the count to five. For
    // i = 3 the bottle is at (0.3, 0.6, -0.15) and its point at (0.3, 0.2, -0.15).
    for (int i = 1; i <= 4; ++i) {
        bottle->transform().setPosition({0.1f * static_cast<float>(i), 0.6f, -0.05f * static_cast<float>(i)});
        frames(1);
    }
    ASSERT_EQ(spline->pointCount(), 5);
    EXPECT_EQ(maker->nextPointIndex(), 5);
    for (int i = 0; i < 5; ++i) {
        const float f = static_cast<float>(i);
        EXPECT_TRUE(platform::approxEqual(worldPoint(i), Vector3{0.1f * f, 0.2f, -0.05f * f}, 1e-4f)) << i;
    }
    const platform::SplinePoint p = spline->getPoint(2, SplineSpace::World);
    EXPECT_FLOAT_EQ(p.size, 0.03f);
    EXPECT_EQ(p.color, platform::Color::white());
    EXPECT_TRUE(platform::approxEqual(p.normal, Vector3::up(), 1e-4f));
    EXPECT_EQ(p.type, platform::SplinePointType::SmoothMirrored);
    // The tube follows at the end of the frame.
    ASSERT_NE(strand->getComponent<platform::TubeGenerator>()->tubeMesh(), nullptr);
    EXPECT_GT(strand->getComponent<platform::TubeGenerator>()->tubeMesh()->vertexCount(), 0);
}

TEST_F(SplineGeneratorTest, NothingBelowAddsNoPoint) {
    // The box ends at x = 1, so at x = 5 there is nothing to hit. Missed frames must not use up an
    // index either, or the first real point would leave a gap.
    bottle->transform().setPosition({5, 0.6f, 0});
    frames(3);
    EXPECT_EQ(spline->pointCount(), 0);
    EXPECT_EQ(maker->nextPointIndex(), 0);
    bottle->transform().setPosition({0, 0.6f, 0});
    frames(1);
    EXPECT_EQ(spline->pointCount(), 1);
}

TEST_F(SplineGeneratorTest, ASecondStrokeContinuesTheStrandFromTheNextIndex) {
    // Three frames lay points 0 to 2 at the origin, the five disabled frames lay none, and the
    // last two lay points 3 and 4 at the new place.
    frames(3);
    maker->setEnabled(false);
    bottle->transform().setPosition({0.4f, 0.6f, 0.4f});
    frames(5);
    EXPECT_EQ(spline->pointCount(), 3);
    maker->setEnabled(true);
    frames(2);
    ASSERT_EQ(spline->pointCount(), 5);
    EXPECT_TRUE(platform::approxEqual(worldPoint(2), Vector3{0, 0.2f, 0}, 1e-4f));
    EXPECT_TRUE(platform::approxEqual(worldPoint(3), Vector3{0.4f, 0.2f, 0.4f}, 1e-4f));
    // The curve runs on from the earlier stroke's last point to the new one.
    const Vector3 joint = spline->evaluatePosition(2.5 / 4.0, SplineSpace::World);
    EXPECT_GT(joint.x, 0.05f);
    EXPECT_LT(joint.x, 0.35f);
}

TEST_F(SplineGeneratorTest, StopEndsTheGrowthAndKeepsThePoints) {
    frames(2);
    maker->Stop();
    frames(3);
    EXPECT_EQ(spline->pointCount(), 2);
    EXPECT_FALSE(maker->isGenerating());
}

TEST_F(SplineGeneratorTest, RebuildBringsTheTubeUpToDateAtOnce) {
    frames(2);
    // With the tube generator off, the third point reaches the spline but not the mesh. No frame
    // runs between the count and Rebuild, so the extra vertices can only come from that call.
    strand->getComponent<platform::TubeGenerator>()->setEnabled(false);
    bottle->transform().setPosition({0.3f, 0.6f, 0});
    frames(1);
    const int before = strand->getComponent<platform::TubeGenerator>()->tubeMesh()->vertexCount();
    maker->Rebuild();
    EXPECT_GT(strand->getComponent<platform::TubeGenerator>()->tubeMesh()->vertexCount(), before);
}

TEST_F(SplineGeneratorTest, AStrandWithoutSplineWritesOneErrorAndLaysNothing) {
    // Only the maker's target changes; the fixture's spline pointer still refers to the first
    // strand, which must stay empty. Three frames with one error line show that the message is not
    // repeated each frame.
    maker->spline = GameObject::create("bare");
    frames(3);
    EXPECT_EQ(lineCount("has no SplineComponent"), 1);
    EXPECT_EQ(spline->pointCount(), 0);
}

} // namespace
