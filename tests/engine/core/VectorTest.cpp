/*
 * Checks the arithmetic, geometry and conversions of the 2, 3 and 4 component vectors. Equality is
 * exact, so the inputs are mostly chosen to give results that float holds without error, and
 * tolerant checks are used for the rest. Zero-length inputs get defined answers throughout.
 */
#include <gtest/gtest.h>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector, EqualityIsExactAndApproxEqualIsTolerant) {
    const Vector3 a(1.0f, 2.0f, 3.0f);
    // Floats near 3 are about 2.4e-7 apart, so this really is a different number from 3.
    const Vector3 b(1.0f, 2.0f, 3.000001f);
    EXPECT_NE(a, b);
    EXPECT_TRUE(approxEqual(a, b));
    // The default tolerance accepts a gap of about 1e-6 but refuses 1e-4.
    EXPECT_FALSE(approxEqual(a, Vector3(1.0f, 2.0f, 3.0001f)));
    EXPECT_TRUE(approxEqual(Vector2(1, 1), Vector2(1, 1.000001f)));
    EXPECT_TRUE(approxEqual(Vector4(1, 1, 1, 1), Vector4(1, 1, 1, 1.000001f)));
    EXPECT_TRUE(a.approxEqual(b));
    EXPECT_FALSE(a.approxEqual(b, 1e-7f));
}

TEST(Vector, NormalizingATinyVectorGivesZero) {
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).normalized(), Vector3::zero());
    // A length of 1e-5 still counts as zero, while 2e-5 below is normalized, so the cutoff lies
    // between them.
    EXPECT_EQ(Vector2(0.0f, 1e-5f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector4(0.0f, 0.0f, 0.0f, 1e-5f).normalized(), Vector4::zero());
    EXPECT_FLOAT_EQ(Vector3(2e-5f, 0.0f, 0.0f).normalized().x, 1.0f);
    Vector3 v(3.0f, 0.0f, 4.0f);
    v.normalize();
    EXPECT_EQ(v, Vector3(0.6f, 0.0f, 0.8f));
    EXPECT_EQ(Vector3(3.0f, 0.0f, 4.0f).magnitude(), 5.0f);
}

TEST(Vector, CrossFollowsTheLeftHandedAxes) {
    // The three cases follow the cycle right, up, forward. Swapping the operands of any of them
    // would flip the sign.
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::forward(), Vector3::right()), Vector3::up());
}

TEST(Vector, Angles) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 rather than NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    // atan(0.01) is 0.573 degrees. Small angles are where a cosine close to 1 loses the most
    // precision.
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(1, 0.01f, 0)), 0.573f, 1e-3f);
    // Forward to right turns clockwise seen from above, which is positive about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2(-1.0f, 1.0f)), 135.0f);
    // In two dimensions counter-clockwise is positive, so right to up is +90 and the reverse is
    // -90.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
}

TEST(Vector, ProjectionsAndReflection) {
    const Vector3 v(2.0f, 3.0f, 4.0f);
    // The length of the axis cancels out: the dot product 6 over the squared length 4 gives 1.5,
    // and 1.5 times (0, 2, 0) is (0, 3, 0).
    EXPECT_EQ(Vector3::Project(v, Vector3(0.0f, 2.0f, 0.0f)), Vector3(0.0f, 3.0f, 0.0f));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0.0f, 5.0f, 0.0f)), Vector3(2.0f, 0.0f, 4.0f));
    // A zero normal defines no plane, so nothing is removed. This matches Project, whose part
    // along a zero vector is zero.
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero()), v);
    // The part along the normal is subtracted twice: y goes from -1 to -1 + 2 = 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1.0f, -1.0f, 0.0f), Vector3::up()), Vector3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(Vector2::Reflect(Vector2(1.0f, -1.0f), Vector2::up()), Vector2(1.0f, 1.0f));
}

TEST(Vector, StepAndClampHelpers) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), 3.0f), Vector3(3, 0, 0));
    // The target is closer than the step, so the move ends on it without overshooting.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(1, 0, 0), 3.0f), Vector3(1, 0, 0));
    // A negative step moves away from the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), Vector3(10, 0, 0), -2.0f), Vector3(-2, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero(), Vector2(0, 10), 4.0f), Vector2(0, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2.0f), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 1), 2.0f), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Lerp(Vector3::zero(), Vector3::one(), 2.0f), Vector3::one());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::zero(), Vector3::one(), 2.0f), Vector3(2, 2, 2));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
    // The difference is (0, 3, 4), hence 5.
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 1, 1), Vector3(1, 4, 5)), 5.0f);
}

TEST(Vector, SmoothDampSettlesOnTheTargetWithoutPassingIt) {
    const Vector3 target(4.0f, -2.0f, 1.0f);
    Vector3 position, velocity;
    for (int frame = 0; frame < 240; ++frame) {
        // The same velocity variable goes into each call, because the motion carries on from the
        // previous frame's speed. Giving each frame a fresh one would restart the motion.
        position = Vector3::SmoothDamp(position, target, velocity, 0.25f, 1.0f / 60.0f);
        // The path starts at the origin, so the dot product grows towards 16 + 4 + 1 = 21 and
        // would exceed it if the position passed the target.
        ASSERT_LE(Vector3::Dot(position, target), target.sqrMagnitude() + 1e-4f) << frame;
    }
    // 240 frames at 1/60 s make 4 seconds, sixteen times the smoothing time.
    expectNear(position, target, 1e-3f);

    Vector2 p2, v2;
    for (int frame = 0; frame < 240; ++frame) {
        p2 = Vector2::SmoothDamp(p2, Vector2(3, 4), v2, 0.25f, 2.0f, 1.0f / 60.0f);
    }
    EXPECT_NEAR(p2.x, 3.0f, 1e-3f);
    EXPECT_NEAR(p2.y, 4.0f, 1e-3f);
}

TEST(Vector, ConvertsBetweenDimensions) {
    // These are implicit conversions: growing fills the new components with 0, and shrinking drops
    // the last ones.
    const Vector3 fromTwo = Vector2(1.0f, 2.0f);
    EXPECT_EQ(fromTwo, Vector3(1.0f, 2.0f, 0.0f));
    const Vector2 fromThree = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThree, Vector2(1.0f, 2.0f));
    const Vector4 fromThreeTo4 = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(fromThreeTo4, Vector4(1.0f, 2.0f, 3.0f, 0.0f));
    const Vector3 fromFour = Vector4(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(fromFour, Vector3(1.0f, 2.0f, 3.0f));
}

TEST(Vector, IndexingAndCompoundOperators) {
    Vector3 v(1.0f, 2.0f, 3.0f);
    v[2] = 9.0f;
    EXPECT_EQ(v[0] + v[1] + v[2], 12.0f);
    // Step by step: (1, 2, 9) becomes (2, 3, 10), then (4, 6, 20), then (0, 6, 20), and finally
    // (0, 3, 10).
    v += Vector3::one();
    v *= 2.0f;
    v -= Vector3(4.0f, 0.0f, 0.0f);
    v /= 2.0f;
    EXPECT_EQ(v, Vector3(0.0f, 3.0f, 10.0f));
    EXPECT_EQ(-v, Vector3(0.0f, -3.0f, -10.0f));
    EXPECT_EQ(2.0f * Vector2(1, 2), Vector2(2, 4));
    Vector4 w(1, 2, 3, 4);
    // Clearing the last component through the index leaves 1 + 2 + 3 = 6 for the dot product.
    w[3] = 0.0f;
    EXPECT_EQ(Vector4::Dot(w, Vector4::one()), 6.0f);
}

}  // namespace
}  // namespace engine
