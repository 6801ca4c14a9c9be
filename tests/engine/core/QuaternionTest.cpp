/*
 * Checks how quaternions are built from Euler angles, directions and axes, and how they are
 * blended, inverted and compared. The expected values fix the conventions: forward is +z, angles
 * are in degrees, and an Euler turn applies z, then x, then y. Rotations are compared by the angle
 * between them, or by the vectors they turn, wherever the sign of the quaternion does not matter.
 * Exact equality is kept for results that must come out without rounding, such as the identity
 * returned for a zero vector.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

// Equal as rotations: q and -q are the same turn.
void expectSameRotation(Quaternion actual, Quaternion expected) {
    // The limit is in degrees. It is looser than the vector tolerance because an angle recovered
    // from a dot product near 1 magnifies float rounding.
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f)
        << actual.x << " " << actual.y << " " << actual.z << " " << actual.w;
}

TEST(Quaternion, EulerTurnsTheAxesLikeTheEngine) {
    struct Case {
        Vector3 euler, input, output;
    };
    // The first five rows turn about one axis each and so pin the sign: +90 about x takes forward
    // down, -90 takes it up. The last two combine axes and fail if the order changes.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{90, 0, 0}, Vector3::up(), Vector3::forward()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        // z, then x, then y: x first takes forward down, and the y turn leaves it there.
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // z takes up to left, then y takes left to forward.
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        expectNear(Quaternion::Euler(c.euler) * c.input, c.output);
    }
}

TEST(Quaternion, EulerIsYTimesXTimesZ) {
    const Quaternion q = Quaternion::Euler(20.0f, 30.0f, 40.0f);
    // The rightmost factor acts on a vector first, so this product reads as z, then x, then y.
    const Quaternion product =
        Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 40);
    // Comparing components is stricter than expectSameRotation: -q would fail here, so the sign of
    // the result is pinned too.
    EXPECT_NEAR(q.x, product.x, 1e-6f);
    EXPECT_NEAR(q.y, product.y, 1e-6f);
    EXPECT_NEAR(q.z, product.z, 1e-6f);
    EXPECT_NEAR(q.w, product.w, 1e-6f);
}

TEST(Quaternion, EulerAnglesComeBackInZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}},   {{-10, 0, 0}, {350, 0, 0}},   {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 0}, {0, 0, 0}},         {{80, 200, 300}, {80, 200, 300}},
        {{90, 30, 0}, {90, 30, 0}},     {{270, 30, 0}, {270, 30, 0}},
        // The same turn as (45, 270, 180)'s twin (135, 90, 0): x comes back within -90..90.
        {{135, 90, 0}, {45, 270, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // Angles are compared as plain numbers, with no wrap-around. An x of -0.001 wrapped to
        // 359.999 would fail against an expected 0, although the turn is almost the same.
        expectNear(e, c.out, 2e-3f);
        // Checks the turn itself as well, since a different triple is correct when it builds the
        // same rotation: 135 becomes 180 - 135 = 45 while y and z each gain 180.
        expectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in));
    }
    // At the pole only y - z is defined; the z part moves into y.
    expectNear(Quaternion::Euler(90, 30, 20).eulerAngles(), {90, 10, 0}, 2e-3f);
}

TEST(Quaternion, LookRotation) {
    expectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
    // The length of the direction does not count: (0, 0, 5) is still plain forward.
    expectSameRotation(Quaternion::LookRotation(Vector3(0, 0, 5)), Quaternion::identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());

    // With forward fixed on +z, asking for up along +x leaves a pure roll about z.
    const Quaternion rolled = Quaternion::LookRotation(Vector3::forward(), Vector3::right());
    expectNear(rolled * Vector3::forward(), Vector3::forward());
    expectNear(rolled * Vector3::up(), Vector3::right());

    // Up is only a hint: it is made perpendicular to forward.
    const Quaternion tilted = Quaternion::LookRotation(Vector3(0, 1, 1), Vector3::up());
    // Taking the forward part out of up gives (0, 1, 0) - (0, 0.5, 0.5) = (0, 0.5, -0.5), which is
    // the direction expected on the next line.
    expectNear(tilted * Vector3::forward(), Vector3(0, 1, 1).normalized());
    expectNear(tilted * Vector3::up(), Vector3(0, 1, -1).normalized());

    // Forward along up: the shortest turn from +z.
    expectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    expectNear(Quaternion::LookRotation(Vector3::down()) * Vector3::forward(), Vector3::down());
}

TEST(Quaternion, FromToRotation) {
    expectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::right()) * Vector3::up(), Vector3::right());
    // Neither input has unit length, yet the result must be a pure rotation: unit up has to come
    // out with length 1.
    expectNear(Quaternion::FromToRotation(Vector3(0, 3, 0), Vector3(1, 1, 0)) * Vector3::up(),
               Vector3(1, 1, 0).normalized());
    // Opposite vectors have a zero cross product, so it gives no axis. Only the end point is
    // checked, which leaves the choice of perpendicular axis free.
    expectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(), Vector3::back());
    expectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::down()) * Vector3::up(), Vector3::down());
    expectSameRotation(Quaternion::FromToRotation(Vector3::right(), Vector3::right()), Quaternion::identity());
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::right()), Quaternion::identity());
}

TEST(Quaternion, SlerpLerpAndAngle) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    expectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // Slerp clamps t to 1 and stops at b; SlerpUnclamped carries on along the arc, so t = 2
    // doubles 90 to 180 degrees.
    expectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    expectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // Halfway, a straight blend points the same way as the arc by symmetry, so Lerp can share the
    // 45 degree answer with Slerp.
    expectSameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 22.5f, 1e-3f);
    // Slerp takes the short way even when the second quaternion is on the far side.
    const Quaternion far = {-b.x, -b.y, -b.z, -b.w};
    expectSameRotation(Quaternion::Slerp(a, far, 0.5f), Quaternion::Euler(0, 45, 0));

    // The short way round is measured: 20 degrees across zero, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-3f);
    // Exactly zero is required, both for the negated twin and for the same quaternion, even if
    // rounding leaves the dot product slightly off 1.
    EXPECT_EQ(Quaternion::Angle(b, far), 0.0f);
    EXPECT_EQ(Quaternion::Angle(b, b), 0.0f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheLimit) {
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    const Quaternion step = Quaternion::RotateTowards(Quaternion::identity(), to, 30.0f);
    // This angle and the next add up to the full 90 degrees, so the step must lie on the short arc
    // between the two ends.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), step), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 1e-3f);
    expectSameRotation(Quaternion::RotateTowards(Quaternion::identity(), to, 120.0f), to);
    // Nothing is left to turn here; the target must come back unchanged, not as the result of
    // dividing by a zero angle.
    EXPECT_EQ(Quaternion::RotateTowards(to, to, 1.0f), to);
}

TEST(Quaternion, InverseAngleAxisAndNormalize) {
    const Quaternion q = Quaternion::Euler(30, 60, 90);
    const Vector3 v(1, 2, 3);
    expectNear(Quaternion::Inverse(q) * (q * v), v);
    expectSameRotation(Quaternion::Inverse(q) * q, Quaternion::identity());
    expectSameRotation(Quaternion::AngleAxis(90, Vector3(0, 5, 0)), Quaternion::Euler(0, 90, 0));
    // A zero axis names no direction, so the angle is ignored.
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
    // The length is 5, so 3 and 4 become 0.6 and 0.8.
    const Quaternion n = Quaternion(0, 0, 3, 4).normalized();
    EXPECT_FLOAT_EQ(n.z, 0.6f);
    EXPECT_FLOAT_EQ(n.w, 0.8f);
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    // A change of 0.001 degrees moves the components by less than 1e-5, while the 1 degree below
    // moves them by up to about 0.009.
    EXPECT_TRUE(approxEqual(q, Quaternion::Euler(30, 60, 90.001f)));
    EXPECT_FALSE(approxEqual(q, Quaternion::Euler(30, 60, 91.0f)));
}

}  // namespace
}  // namespace engine
