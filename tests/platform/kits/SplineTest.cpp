/*
 * Checks the spline as a plain value and as a component on an object. The value tests build a
 * point list, then probe it by index, by a parameter from 0 to 1 over the whole curve, or by
 * segment and local parameter. They also cover the revision counter, through which a reader learns
 * how much of the curve changed since it last looked. The component test converts points between
 * world space and the object's own space.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/kits/Spline.h"
#include "platform/kits/SplineComponent.h"
#include "platform/math/Quaternion.h"

#include <vector>

using platform::Color;
using platform::Log;
using platform::Spline;
using platform::SplinePoint;
using platform::SplineSpace;
using platform::SplineType;
using platform::Vector3;

namespace {

SplinePoint at(Vector3 p) {
    SplinePoint point;
    point.position = p;
    return point;
}

// Five points off any common line or plane axis, so a wrong neighbour or weight in the
// interpolation shows up in the result.
Spline zigzag() {
    Spline spline;
    spline.setPoints({at({0, 0, 0}), at({1, 2, 0}), at({3, 1, 1}), at({4, 3, -1}), at({6, 0, 0})});
    return spline;
}

TEST(Spline, GrowsByOnePointAtTheEndIndexAndRefusesFartherOut) {
    Log::setEcho(nullptr);
    // The log is shared static state; emptying it lets the line counts below cover this test's
    // refusals alone.
    Log::clear();
    Spline spline;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(spline.setPoint(i, at({static_cast<float>(i), 0, 0})));
        EXPECT_EQ(spline.pointCount(), i + 1);
    }
    EXPECT_TRUE(spline.setPoint(1, at({1, 5, 0})));
    EXPECT_EQ(spline.pointCount(), 3) << "an index inside replaces";
    EXPECT_EQ(spline.point(1).position, (Vector3{1, 5, 0}));
    EXPECT_TRUE(Log::lines().empty());

    // With three points, index 3 would append, but 4 would leave a gap. Each of the three refused
    // calls logs one line and leaves the list as it was.
    EXPECT_FALSE(spline.setPoint(4, at({9, 9, 9})));
    EXPECT_FALSE(spline.setPoint(-1, at({9, 9, 9})));
    EXPECT_FALSE(spline.setPointSize(7, 2.0f));
    EXPECT_EQ(spline.pointCount(), 3);
    EXPECT_EQ(Log::lines().size(), 3u);

    EXPECT_TRUE(spline.setPointPosition(3, {3, 0, 0})) << "every setter grows at the end index";
    EXPECT_EQ(spline.pointCount(), 4);
}

TEST(Spline, CatmullRomPassesThroughEveryPoint) {
    const Spline spline = zigzag();
    ASSERT_EQ(spline.segmentCount(), 4);
    for (int k = 0; k < spline.pointCount(); ++k) {
        SCOPED_TRACE(k);
        const Vector3 expected = spline.point(k).position;
        // Segments share the parameter range equally whatever their length, so point k of five
        // lies at k / 4, and k = 4 reaches the end at exactly 1.
        EXPECT_TRUE(platform::approxEqual(spline.evaluate(k / 4.0).position, expected, 1e-5f));
        EXPECT_TRUE(platform::approxEqual(spline.evaluatePosition(k / 4.0), expected, 1e-5f));
    }
}

TEST(Spline, CatmullRomMidpointsFollowTheUniformFormula) {
    const Spline spline = zigzag();
    const auto p = [&](int i) { return spline.point(i).position; };
    // Uniform Catmull-Rom at u = 0.5 is (-p0 + 9 p1 + 9 p2 - p3) / 16.
    const Vector3 inner = (-1.0f * p(0) + 9.0f * p(1) + 9.0f * p(2) - p(3)) / 16.0f;
    // With the zigzag points this is ((36, 27, 9) - (4, 3, -1)) / 16 = (2, 1.5, 0.625).
    EXPECT_TRUE(platform::approxEqual(spline.evaluateSegment(1, 0.5f).position, inner, 1e-5f));
    // The first segment mirrors point 1 through point 0 for its missing neighbour.
    const Vector3 phantom = 2.0f * p(0) - p(1);
    const Vector3 first = (-1.0f * phantom + 9.0f * p(0) + 9.0f * p(1) - p(2)) / 16.0f;
    EXPECT_TRUE(platform::approxEqual(spline.evaluateSegment(0, 0.5f).position, first, 1e-5f));

    // With two points both outer neighbours are missing, and the curve becomes a straight line.
    // Its direction has unit length although the points are 2 apart.
    Spline line;
    line.setPoints({at({0, 0, 0}), at({0, 0, 2})});
    const auto mid = line.evaluate(0.5);
    EXPECT_TRUE(platform::approxEqual(mid.position, {0, 0, 1}));
    EXPECT_TRUE(platform::approxEqual(mid.direction, {0, 0, 1}));
}

TEST(Spline, SizeColourAndNormalRunStraightBetweenTwoPoints) {
    Spline spline;
    SplinePoint a = at({0, 0, 0});
    a.size = 1;
    a.color = Color::black();
    SplinePoint b = at({2, 0, 0});
    b.size = 3;
    b.color = Color::white();
    b.normal = {0, 0, 1};
    spline.setPoints({a, b});
    const auto s = spline.evaluate(0.25);
    EXPECT_FLOAT_EQ(s.size, 1.5f);
    EXPECT_TRUE(platform::approxEqual(s.color, Color{0.25f, 0.25f, 0.25f, 1}));
    // The blended normal (0, 0.75, 0.25) is shorter than 1 and has to be normalized again.
    EXPECT_TRUE(platform::approxEqual(s.normal, Vector3{0, 0.75f, 0.25f}.normalized()));
    EXPECT_NEAR(Vector3::dot(s.normal, s.direction), 0.0f, 1e-6f);
}

TEST(Spline, ReportsTheFirstPointChangedSinceARevision) {
    Spline spline = zigzag();
    const auto seen = spline.revision();
    // Nothing has changed yet, so the answer is the point count, one past the last index.
    EXPECT_EQ(spline.firstPointChangedSince(seen), 5);
    spline.setPointColor(3, Color::red());
    spline.setPoint(5, at({7, 0, 0}));
    // Changes add up against the same old revision: points 3 and 5 were touched, and the lowest
    // index wins.
    EXPECT_EQ(spline.firstPointChangedSince(seen), 3);
    spline.setType(SplineType::Linear);
    // The type shapes every segment, so changing it counts as a change from point 0.
    EXPECT_EQ(spline.firstPointChangedSince(seen), 0);
}

using SplineComponentTest = testing_support::EngineTest;

TEST_F(SplineComponentTest, WorldPointsAreKeptInTheObjectsSpace) {
    auto* object = platform::GameObject::create("strand");
    object->transform().setPosition({10, 0, 0});
    object->transform().setRotation(platform::Quaternion::euler(0, 90, 0));
    auto* spline = object->addComponent<platform::SplineComponent>();

    SplinePoint world = at({10, 1, 2});
    world.normal = {1, 0, 0};
    ASSERT_TRUE(spline->setPoint(0, world, SplineSpace::World));
    const SplinePoint local = spline->getPoint(0, SplineSpace::Local);
    // Relative to the object the point is (0, 1, 2). The 90 degree yaw maps local +x to world -z
    // and local +z to world +x, so world z = 2 becomes local x = -2.
    EXPECT_TRUE(platform::approxEqual(local.position, {-2, 1, 0}, 1e-5f));
    // A normal is only rotated; adding the object's position to it would give a wrong direction.
    EXPECT_TRUE(platform::approxEqual(local.normal, {0, 0, 1}, 1e-5f));
    EXPECT_TRUE(platform::approxEqual(spline->getPoint(0, SplineSpace::World).position, {10, 1, 2}, 1e-5f));

    object->transform().setPosition({10, -0.3f, 0});
    EXPECT_TRUE(platform::approxEqual(spline->evaluatePosition(0, SplineSpace::World), {10, 0.7f, 2}, 1e-5f))
        << "the curve moves with its object";
}

} // namespace
