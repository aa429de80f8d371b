/*
 * Checks the 4x4 matrix against worked-out values and against the quaternion and vector code, so
 * that all three have to agree on their conventions. A shared table of transforms feeds the tests
 * that compose and invert position, rotation and scale; further tests invert a general matrix and
 * turn down singular ones. The last tests chain the pieces as a camera does: the inverse of the
 * camera's transform gives the view, a perspective matrix goes on its left, and points run through
 * the product to normalised coordinates.
 */
#include "MathTestSupport.h"

#include <cmath>

using mathtest::near;
using platform::Mathf;
using platform::Matrix4x4;
using platform::Quaternion;
using platform::Vector3;
using platform::Vector4;

namespace {

struct Transform {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The rows go from plain to awkward: no change, a rigid move, an uneven scale, a tiny even scale
// with determinant 0.001, and a mirror with determinant -1. Two tests loop over them, and one
// needs an inverse, so no scale here may have a zero component.
const Transform kTransforms[] = {
    {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
    {{1, -2, 3}, Quaternion::euler(30, 45, 60), {1, 1, 1}},
    {{-5, 0.5f, 12}, Quaternion::euler(-80, 190, 10), {2, 0.5f, 3}},
    {{20, 40, -60}, Quaternion::angleAxis(33, Vector3{1, 1, 0}), {0.1f, 0.1f, 0.1f}},
    {{0, 1, 0}, Quaternion::euler(0, 90, 0), {-1, 1, 1}}, // mirrored
};

// The division by w inside multiplyPoint turns clip coordinates into normalised ones: a point on a
// far plane at depth 100 has w 100 and still comes back with z 1.
Vector3 ndc(const Matrix4x4& projection, Vector3 point) {
    return projection.multiplyPoint(point);
}

} // namespace

// Row r, column c sits at index r + 4 * c, so the translation in column 3 fills 12 to 14 and at(3,
// 0) is index 3. The raw array is checked too, because at() alone would hide a swapped layout.
TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 m = Matrix4x4::translate(Vector3{7, 8, 9});
    EXPECT_EQ(m.m[12], 7.0f);
    EXPECT_EQ(m.m[13], 8.0f);
    EXPECT_EQ(m.m[14], 9.0f);
    EXPECT_EQ(m.at(0, 3), 7.0f);
    m.at(3, 0) = 5.0f;
    EXPECT_EQ(m.m[3], 5.0f);
    EXPECT_EQ(m.transpose().at(0, 3), 5.0f);
    EXPECT_EQ(m.transpose().at(3, 0), 7.0f);
    EXPECT_TRUE(near(Matrix4x4{}, Matrix4x4::identity(), 0.0f));
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    const Vector3 v{0.5f, -1, 2};
    for (const Transform& t : kTransforms) {
        const Matrix4x4 m = Matrix4x4::trs(t.position, t.rotation, t.scale);
        // For the mirrored row, v scales to (-0.5, -1, 2), turns to (2, -1, 0.5) and moves to (2,
        // 0, 0.5). Scaling after the turn would flip x instead and give (-2, 0, -0.5).
        const Vector3 expected = t.position + t.rotation * Vector3::scale(t.scale, v);
        EXPECT_TRUE(near(m.multiplyPoint3x4(v), expected, 1e-3f));
        EXPECT_TRUE(near(m.multiplyPoint(v), expected, 1e-3f));
        const Matrix4x4 product =
            Matrix4x4::translate(t.position) * Matrix4x4::rotate(t.rotation) * Matrix4x4::scale(t.scale);
        EXPECT_TRUE(near(m, product, 1e-4f));
    }
}

TEST(Matrix4x4, TrsTimesItsInverseIsIdentity) {
    for (const Transform& t : kTransforms) {
        const Matrix4x4 m = Matrix4x4::trs(t.position, t.rotation, t.scale);
        // Starts as the opposite of the expected answer, so a flag that inverse never writes fails
        // the test.
        bool invertible = false;
        const Matrix4x4 inv = m.inverse(&invertible);
        EXPECT_TRUE(invertible);
        EXPECT_TRUE(near(m * inv, Matrix4x4::identity(), 1e-4f)) << testing::PrintToString(m * inv);
        EXPECT_TRUE(near(inv * m, Matrix4x4::identity(), 1e-4f)) << testing::PrintToString(inv * m);
        // A rotation has determinant 1 and a translation adds nothing, so only the scales remain:
        // 2 * 0.5 * 3 = 3 for the third row.
        EXPECT_NEAR(m.determinant(), t.scale.x * t.scale.y * t.scale.z, 1e-5f);
    }
}

TEST(Matrix4x4, InverseOfAGeneralProjectiveMatrix) {
    Matrix4x4 m;
    // Filled column by column, which makes the bottom row 3, 0, 1, 5. An inverse that takes the
    // bottom row for 0, 0, 0, 1 cannot pass.
    const float values[16] = {2, 1, 0, 3, -1, 4, 2, 0, 0.5f, 0, 3, 1, 1, 2, -1, 5};
    for (int i = 0; i < 16; ++i) {
        m.m[i] = values[i];
    }
    const Matrix4x4 inv = m.inverse();
    EXPECT_TRUE(near(m * inv, Matrix4x4::identity(), 1e-5f)) << testing::PrintToString(m * inv);
    const Vector4 v{1, -2, 3, 0.5f};
    EXPECT_TRUE(near(inv * (m * v), v, 1e-4f));
    EXPECT_NEAR(m.transpose().determinant(), m.determinant(), 1e-4f);
}

TEST(Matrix4x4, SingularMatrixInvertsToIdentityAndSaysSo) {
    const Matrix4x4 base = Matrix4x4::trs(Vector3{1, 2, 3}, Quaternion::euler(10, 20, 30), Vector3::one());
    Matrix4x4 repeatedRow = base;
    Matrix4x4 doubledColumn = base;
    for (int i = 0; i < 4; ++i) {
        // One row equal to another, or one column a multiple of another, makes the determinant
        // zero although no single row or column looks empty.
        repeatedRow.at(2, i) = base.at(0, i);
        doubledColumn.at(i, 3) = base.at(i, 1) * 2.0f;
    }
    Matrix4x4 flattening = Matrix4x4::perspective(60, 1, 1, 10);
    flattening.at(1, 1) = 0.0f;
    for (const Matrix4x4& singular : {Matrix4x4::scale(Vector3{0, 1, 1}), repeatedRow, doubledColumn, flattening}) {
        bool invertible = true;
        EXPECT_TRUE(near(singular.inverse(&invertible), Matrix4x4::identity(), 0.0f));
        EXPECT_FALSE(invertible) << testing::PrintToString(singular);
    }
    // The first matrix has a determinant of only 1e-9 and still has an exact inverse, so a fixed
    // cutoff on the determinant would wrongly reject it. The second has determinant 1 beside very
    // large entries.
    for (const Matrix4x4& regular :
         {Matrix4x4::scale(Vector3{1e-3f, 1e-3f, 1e-3f}),
          Matrix4x4::trs(Vector3{1e6f, -2e6f, 5e5f}, Quaternion::euler(0, 45, 0), Vector3::one())}) {
        bool invertible = false;
        const Matrix4x4 inv = regular.inverse(&invertible);
        EXPECT_TRUE(invertible) << testing::PrintToString(regular);
        // Compared as directions, because at 2e6 neighbouring floats are 0.125 apart and a
        // translated point would lose more than the tolerance.
        EXPECT_TRUE(near(inv.multiplyVector(regular.multiplyVector(Vector3{1, 2, 3})), Vector3{1, 2, 3}, 1e-4f));
    }
}

TEST(Matrix4x4, DirectionsIgnoreTranslationButPointsDoNot) {
    const Matrix4x4 m = Matrix4x4::trs(Vector3{10, 0, 0}, Quaternion::euler(0, 90, 0), Vector3{2, 2, 2});
    EXPECT_TRUE(near(m.multiplyPoint3x4(Vector3::forward()), Vector3{12, 0, 0}));
    EXPECT_TRUE(near(m.multiplyVector(Vector3::forward()), Vector3{2, 0, 0}));
    EXPECT_TRUE(near((m * Vector4{0, 0, 1, 0}).xyz(), Vector3{2, 0, 0}));
    EXPECT_TRUE(near((m * Vector4{0, 0, 1, 1}).xyz(), Vector3{12, 0, 0}));
    const Quaternion q = Quaternion::euler(15, -40, 70);
    EXPECT_TRUE(near(Matrix4x4::rotate(q).multiplyVector(Vector3{1, 2, 3}), q * Vector3{1, 2, 3}));
}

TEST(Matrix4x4, PerspectiveMapsLeftHandedViewToGlClipSpace) {
    const float fov = 60.0f;
    const float aspect = 16.0f / 9.0f;
    const Matrix4x4 p = Matrix4x4::perspective(fov, aspect, 0.3f, 100.0f);
    const float halfHeight = std::tan(fov * 0.5f * Mathf::kDeg2Rad); // per unit of depth

    EXPECT_TRUE(near(ndc(p, Vector3{0, 0, 0.3f}), Vector3{0, 0, -1}));
    EXPECT_TRUE(near(ndc(p, Vector3{0, 0, 100}), Vector3{0, 0, 1}, 1e-4f));
    EXPECT_TRUE(near(ndc(p, Vector3{0, halfHeight * 10, 10}).xy(), platform::Vector2{0, 1}));
    EXPECT_TRUE(near(ndc(p, Vector3{halfHeight * aspect * 10, 0, 10}).xy(), platform::Vector2{1, 0}));
    EXPECT_TRUE(near(ndc(p, Vector3{-halfHeight * aspect * 4, -halfHeight * 4, 4}).xy(), platform::Vector2{-1, -1}));
    EXPECT_EQ((p * Vector4{1, 2, 5, 1}).w, 5.0f) << "clip w is view z";
    // Depth is not spread evenly: with planes at 0.3 and 100, a view depth of 10 already lands
    // near 0.95. The test asks only that it stays between the planes.
    const float midZ = ndc(p, Vector3{0, 0, 10}).z;
    EXPECT_GT(midZ, -1.0f);
    EXPECT_LT(midZ, 1.0f);
}

TEST(Matrix4x4, CameraViewProjectionPutsWhatIsAheadInTheMiddle) {
    const Vector3 camPos{1, 2, -5};
    const Quaternion camRot = Quaternion::euler(20, 30, 0);
    // A view matrix takes world space to camera space, the reverse of the camera's own transform.
    // Scale stays at one so that view depth remains in world units.
    const Matrix4x4 view = Matrix4x4::trs(camPos, camRot, Vector3::one()).inverse();
    const Matrix4x4 viewProjection = Matrix4x4::perspective(60, 1.5f, 0.1f, 50) * view;

    const Vector3 ahead = ndc(viewProjection, camPos + camRot * Vector3{0, 0, 10});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(ahead.z, -1.0f);
    EXPECT_LT(ahead.z, 1.0f);

    const Vector3 upRight = ndc(viewProjection, camPos + camRot * Vector3{1, 1, 10});
    EXPECT_GT(upRight.x, 0.0f);
    EXPECT_GT(upRight.y, 0.0f);
    const Vector3 downLeft = ndc(viewProjection, camPos + camRot * Vector3{-1, -1, 10});
    EXPECT_LT(downLeft.x, 0.0f);
    EXPECT_LT(downLeft.y, 0.0f);
    // A world point that is just below the camera in world terms ends up low on screen after the pitch too.
    EXPECT_LT(ndc(viewProjection, camPos + camRot * Vector3{0, 0, 10} + Vector3{0, -1, 0}).y, 0.0f);
}
