/*
 * Tests box culling against a frustum taken from a perspective matrix, using boxes whose answer
 * can be worked out by hand. Touching or crossing a plane counts as visible; only a box wholly
 * beyond one is dropped.
 */
#include "platform/render/gl/ViewFrustum.h"

#include <gtest/gtest.h>

using platform::Matrix4x4;
using platform::Vector3;
using platform::gl::ViewFrustum;

namespace {

TEST(ViewFrustum, KeepsEveryBoxThatMayShowAndDropsThoseWhollyOutside) {
    // The eye at the origin looking along +z, 90 degrees up and down, square, from 1 to 100.
    const ViewFrustum view = ViewFrustum::fromViewProjection(Matrix4x4::perspective(90.0f, 1.0f, 1.0f, 100.0f));
    struct Case {
        const char* what;
        Vector3 center;
        Vector3 extents;
        bool mayShow;
    };
    // At 90 degrees and aspect 1 the view reaches as far sideways as it is deep, so at z = 10 the
    // sides are at x = -10 and 10. Extents are half sizes: the box at x = 11 with 1.5 begins at
    // 9.5 and shows, while the one at -20 ends at -19 and does not. The point at exactly -10 pins
    // the inclusive edge.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, true},
        {"left of the view", {-20, 0, 10}, {1, 1, 1}, false},
        {"above the view", {0, 20, 10}, {1, 1, 1}, false},
        {"behind the eye", {0, 0, -5}, {1, 1, 1}, false},
        {"nearer than the near plane", {0, 0, 0.2f}, {0.5f, 0.5f, 0.5f}, false},
        {"past the far plane", {0, 0, 150}, {1, 1, 1}, false},
        {"straddling the right side", {11, 0, 10}, {1.5f, 1, 1}, true},
        {"straddling the far plane", {0, 0, 100}, {1, 1, 1}, true},
        {"around the eye", {0, 0, 0}, {5, 5, 5}, true},
        {"a point on the left side", {-10, 0, 10}, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.mayShow(c.center, c.extents), c.mayShow) << c.what;
    }
}

} // namespace
