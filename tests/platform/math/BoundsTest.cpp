/*
 * Checks an axis-aligned box, kept as a centre and half-sizes, against rays, points and other
 * boxes. The tests share one constant box and copy it before growing it. Its whole-number corners
 * keep the expected values exact, so most checks compare with plain equality.
 */
#include "MathTestSupport.h"

using mathtest::near;
using platform::Bounds;
using platform::Ray;
using platform::Vector3;

namespace {

// A box from (0, 0, 0) to (2, 4, 6).
const Bounds kBox = Bounds::fromMinMax(Vector3{0, 0, 0}, Vector3{2, 4, 6});

} // namespace

// Each axis limits the ray to the stretch between two parallel faces, and the ray hits when the
// three stretches overlap at or in front of the origin. A direction component of 0 gives no limits
// of its own; the origin then has to lie between that pair of faces.
TEST(Bounds, IntersectRayUsesTheSlabs) {
    struct Case {
        const char* name;
        Ray ray;
        bool hit;
        float distance;
    };
    const Case cases[] = {
        {"straight at a face", Ray{{1, 2, -5}, {0, 0, 1}}, true, 5.0f},
        {"from the far side", Ray{{1, 2, 10}, {0, 0, -3}}, true, 4.0f},
        {"diagonal entering a corner region", Ray{{-1, -1, -1}, {1, 1, 1}}, true, 1.7320508f},
        {"origin inside", Ray{{1, 1, 1}, {0, 1, 0}}, true, 0.0f},
        {"origin on a face", Ray{{0, 1, 1}, {1, 0, 0}}, true, 0.0f},
        {"box behind the ray", Ray{{1, 2, -5}, {0, 0, -1}}, false, 0.0f},
        {"passes beside", Ray{{3, 2, -5}, {0, 0, 1}}, false, 0.0f},
        {"misses diagonally", Ray{{-1, 5, 3}, {1, 1, 0}}, false, 0.0f},
        {"parallel inside the slab", Ray{{-3, 2, 3}, {1, 0, 0}}, true, 3.0f},
        {"parallel outside the slab", Ray{{-3, 5, 3}, {1, 0, 0}}, false, 0.0f},
    };
    // Distances are in world units whatever the direction's length: from z = 10 with direction (0,
    // 0, -3) the face at 6 is 4 away, not 4 / 3. The diagonal from (-1, -1, -1) reaches the corner
    // after the square root of 3.
    for (const Case& c : cases) {
        // No expected distance is negative, so a hit that fails to write its distance is noticed.
        float distance = -1.0f;
        EXPECT_EQ(kBox.intersectRay(c.ray, &distance), c.hit) << c.name;
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5f) << c.name;
            // The small step past the entry point keeps rounding from putting the tested point
            // just outside the face.
            EXPECT_TRUE(kBox.contains(c.ray.getPoint(distance + 1e-4f)) || distance == 0.0f) << c.name;
        }
    }
    // The distance is optional: null asks only whether the ray hits.
    EXPECT_TRUE(kBox.intersectRay(Ray{{1, 2, -5}, {0, 0, 1}}, nullptr));
}

TEST(Bounds, CornersSizeAndContainmentAreInclusive) {
    EXPECT_EQ(kBox.center, (Vector3{1, 2, 3}));
    EXPECT_EQ(kBox.extents, (Vector3{1, 2, 3}));
    EXPECT_EQ(kBox.size(), (Vector3{2, 4, 6}));
    EXPECT_EQ(kBox.min(), (Vector3{0, 0, 0}));
    EXPECT_EQ(kBox.max(), (Vector3{2, 4, 6}));
    EXPECT_TRUE(kBox.contains(Vector3{2, 4, 6}));
    EXPECT_TRUE(kBox.contains(Vector3{1, 0, 3}));
    EXPECT_FALSE(kBox.contains(Vector3{1, -0.01f, 3}));
}

TEST(Bounds, EncapsulateAndExpandGrowJustEnough) {
    Bounds box = kBox;
    box.encapsulate(Vector3{-1, 2, 8});
    EXPECT_EQ(box.min(), (Vector3{-1, 0, 0}));
    EXPECT_EQ(box.max(), (Vector3{2, 4, 8}));
    box.encapsulate(Vector3{1, 1, 1}); // already inside
    EXPECT_EQ(box.max(), (Vector3{2, 4, 8}));
    // Each side moves only if the other box reaches past it: min y drops to -3 and max x rises to
    // 5, while max z stays at 8.
    box.encapsulate(Bounds::fromMinMax(Vector3{0, -3, 0}, Vector3{5, 0, 1}));
    EXPECT_EQ(box.min(), (Vector3{-1, -3, 0}));
    EXPECT_EQ(box.max(), (Vector3{5, 4, 8}));

    Bounds grown = kBox;
    // The amount is added to the full size, so each side moves by half of it: 2 becomes 4 with the
    // centre in place.
    grown.expand(2.0f);
    EXPECT_EQ(grown.size(), (Vector3{4, 6, 8}));
    EXPECT_EQ(grown.center, kBox.center);
    // Negative amounts shrink: z goes from 8 to 0 and leaves a flat box.
    grown.expand(Vector3{0, 0, -8});
    EXPECT_EQ(grown.size(), (Vector3{4, 6, 0}));
}

TEST(Bounds, IntersectsCountsTouchingBoxes) {
    EXPECT_TRUE(kBox.intersects(Bounds::fromMinMax(Vector3{1, 1, 1}, Vector3{9, 9, 9})));
    // The boxes share only the plane x = 2, which counts; a gap of 0.01 does not.
    EXPECT_TRUE(kBox.intersects(Bounds::fromMinMax(Vector3{2, 0, 0}, Vector3{3, 1, 1})));
    EXPECT_FALSE(kBox.intersects(Bounds::fromMinMax(Vector3{2.01f, 0, 0}, Vector3{3, 1, 1})));
    EXPECT_FALSE(kBox.intersects(Bounds::fromMinMax(Vector3{0, 0, 7}, Vector3{1, 1, 8})));
}

TEST(Bounds, ClosestPointClampsToTheBox) {
    EXPECT_EQ(kBox.closestPoint(Vector3{1, 1, 1}), (Vector3{1, 1, 1}));
    // Each axis is clamped separately. The leftover (3, -1, 0) gives the squared distance 9 + 1 =
    // 10 checked next.
    EXPECT_EQ(kBox.closestPoint(Vector3{5, -1, 3}), (Vector3{2, 0, 3}));
    EXPECT_FLOAT_EQ(kBox.sqrDistance(Vector3{5, -1, 3}), 10.0f);
    EXPECT_EQ(kBox.sqrDistance(Vector3{1, 1, 1}), 0.0f);
}
