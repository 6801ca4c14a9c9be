/*
 * Checks the 4x4 matrix: its storage order, building from position, rotation and scale, inverse,
 * product and projections. Points are treated as columns to the right of the matrix, so in a
 * product the right factor acts first. Most results go through the expectNear helpers, as
 * rotations and inverses carry float rounding; plain copies of fields are compared exactly.
 */
#include "engine/core/Matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

void expectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-5f) {
    // Element i is row i % 4 of column i / 4, which helps to read a failure.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

TEST(Matrix4x4, FieldsAreColumnMajor) {
    Matrix4x4 m;
    // Its index is row + 4 * column = 0 + 4 * 1.
    m.m01 = 5.0f;  // row 0, column 1
    m.m30 = 7.0f;
    EXPECT_EQ(m[4], 5.0f);
    EXPECT_EQ(m(0, 1), 5.0f);
    EXPECT_EQ(m[3], 7.0f);
    EXPECT_EQ(m.GetColumn(1), Vector4(5, 0, 0, 0));
    static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));
    EXPECT_EQ(reinterpret_cast<const float*>(&m)[4], 5.0f);  // the layout handed to OpenGL
    // The last column holds the translation in a TRS matrix; its fields are m03, m13, m23 and m33,
    // from top to bottom.
    m.SetColumn(3, Vector4(1, 2, 3, 4));
    EXPECT_EQ(m.m13, 2.0f);
    EXPECT_EQ(m.m33, 4.0f);
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
    const Vector3 position(1, 2, 3);
    const Quaternion rotation = Quaternion::Euler(0, 90, 0);
    const Vector3 scale(2, 3, 4);
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    // (0, 0, 1) scaled to (0, 0, 4), turned to (4, 0, 0), moved to (5, 2, 3).
    expectNear(m.MultiplyPoint3x4(Vector3::forward()), Vector3(5, 2, 3));
    expectNear(m.MultiplyPoint(Vector3::forward()), Vector3(5, 2, 3));
    // A direction is scaled and turned but not moved, so the position (1, 2, 3) is left out.
    expectNear(m.MultiplyVector(Vector3::forward()), Vector3(4, 0, 0));
    expectNear(m.lossyScale(), scale);
    // Compared by angle and not by component, because q and -q stand for the same rotation.
    EXPECT_LT(Quaternion::Angle(m.rotation(), rotation), 0.05f);
    // The product of the scales, 2 * 3 * 4; rotation and translation do not change it.
    EXPECT_NEAR(m.determinant(), 24.0f, 1e-4f);
}

TEST(Matrix4x4, InverseUndoesTheMatrix) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(-3, 5, 2), Quaternion::Euler(10, 70, -30), Vector3(0.5f, 2, 3));
    const Matrix4x4 inverse = m.inverse();
    expectNear(m * inverse, Matrix4x4::identity());
    expectNear(inverse * m, Matrix4x4::identity());
    const Vector3 p(7, -1, 4);
    expectNear(inverse.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);

    // The bottom row of a projection is not (0, 0, 0, 1), so a shortcut for affine matrices would
    // fail here. The near and far planes differ widely, hence the looser tolerance.
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f);
    expectNear(projection * projection.inverse(), Matrix4x4::identity(), 1e-4f);

    Matrix4x4 singular = Matrix4x4::identity();
    // A zero on the diagonal makes the determinant 0. Such a matrix has no inverse, and the zero
    // matrix is returned instead of infinities or NaN.
    singular.m22 = 0.0f;
    EXPECT_EQ(singular.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, ProductAppliesTheRightHandSideFirst) {
    const Matrix4x4 move = Matrix4x4::TRS(Vector3(10, 0, 0), Quaternion::identity(), Vector3::one());
    const Matrix4x4 turn = Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 90, 0), Vector3::one());
    // Turned first to (1, 0, 0), then moved to x = 11.
    expectNear((move * turn).MultiplyPoint(Vector3::forward()), Vector3(11, 0, 0));
    // Moved first to (10, 0, 1); the turn then takes z to x and x to -z.
    expectNear((turn * move).MultiplyPoint(Vector3::forward()), Vector3(1, 0, -10));
    const Matrix4x4 t = turn.transpose();
    EXPECT_EQ(t.m01, turn.m10);
    EXPECT_EQ(t.m20, turn.m02);
    // With w = 1 the vector picks up the translation; with w = 0 it would not.
    EXPECT_EQ(move * Vector4(0, 0, 0, 1), Vector4(10, 0, 0, 1));
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
    // The camera looks down -z in view space.
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 100.0f);
    expectNear(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1));
    expectNear(p.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1));
    expectNear(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1));  // the top right of the near plane

    // Near and far are distances in front of the camera, so they match z = -0.5 and z = -10.
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.0f);
    expectNear(o.MultiplyPoint(Vector3(4, 2, -0.5f)), Vector3(1, 1, -1));
    expectNear(o.MultiplyPoint(Vector3(-4, -2, -10)), Vector3(-1, -1, 1));
}

}  // namespace
}  // namespace engine
