/*
 * Checks the scalar maths helpers and the conversions from floating point to integers at the
 * places where plain C++ arithmetic would differ or be undefined. Covered are ties, signed zeros,
 * NaN, infinities and values beyond the integer range, then clamping, angles that wrap, and
 * tolerant comparison. The SmoothDamp tests step a value frame by frame, with the velocity carried
 * from call to call, and check limits on each frame as well as the end state.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Convert.h"

namespace engine {
namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
const float nan = std::numeric_limits<float>::quiet_NaN();

TEST(Mathf, RoundIsHalfToEvenAndKeepsTheSignOfZero) {
    struct Case {
        float in, out;
    };
    // Ties go to the even neighbour: 0.5 to 0, 1.5 and 2.5 both to 2. 0.49999997f and 8388609
    // catch an implementation that adds 0.5 and takes the floor: in float the sums round to 1 and
    // 8388610.
    const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f},     {3.5f, 4.0f},   {-0.5f, -0.0f},
                          {-1.5f, -2.0f}, {-2.5f, -2.0f}, {0.49999997f, 0}, {2.5000002f, 3}, {-0.3f, -0.0f},
                          {1.7f, 2.0f},   {8388609.0f, 8388609.0f}};
    for (const Case& c : cases) {
        const float r = Mathf::Round(c.in);
        EXPECT_EQ(r, c.out) << c.in;
        // 0 and -0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(r), std::signbit(c.out)) << c.in;
    }
    EXPECT_TRUE(std::isnan(Mathf::Round(nan)));
    EXPECT_EQ(Mathf::Round(-inf), -inf);
}

TEST(Mathf, ToIntFunctionsTruncateRoundAndSaturate) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(-3.5f), -4);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // Casting a float outside the int range is undefined in C++, so the result is held at the
    // nearest limit, and NaN gives 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(nan), 0);
}

TEST(Convert, TruncatesTowardZeroAndNeverOverflows) {
    EXPECT_EQ(toInt(2.9f), 2);
    EXPECT_EQ(toInt(-2.9f), -2);
    // Floats of this size are 128 apart, so the next one up is 2^31 itself, which no longer fits
    // and is held at the maximum.
    EXPECT_EQ(toInt(2147483520.0f), 2147483520);  // the largest float below 2^31
    EXPECT_EQ(toInt(2147483648.0f), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(-2147483648.0f), std::numeric_limits<int>::min());
    // Unlike a float, a double can hold a fraction here; cutting it off gives exactly the limit.
    EXPECT_EQ(toInt(-2147483648.9), std::numeric_limits<int>::min());
    EXPECT_EQ(toInt(2147483647.9), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(inf), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(-inf), std::numeric_limits<int>::min());
    EXPECT_EQ(toInt(nan), 0);
    EXPECT_EQ(toInt(double(nan)), 0);
    EXPECT_EQ(toInt64(1e19), std::numeric_limits<std::int64_t>::max());
    // -2^63 is exact as a double and still in range, so this is a plain conversion and not a
    // clamp.
    EXPECT_EQ(toInt64(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(toInt64(-1e300), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(toInt64(-12345678901.7), -12345678901);
    EXPECT_EQ(toInt64(double(nan)), 0);
}

TEST(Mathf, LerpClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, -1.0f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal ends would mean dividing by zero; the answer is 0 wherever the value lies.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(Mathf, AnglesWrapTheShortWay) {
    // The plain difference is 340, more than half a turn, so the short way is 340 - 360 = -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Exactly half a turn comes out as +180, and 540 is brought into range first.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
    // The result is not wrapped: 350 plus half of 20 is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // The step of 30 is more than the 20 degrees left, so the target comes back as given, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 0.25f), 1.25f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
}

TEST(Mathf, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    // The result stays within the length for negative input too: -0.5 + 3 = 2.5, where std::fmod
    // would give -0.5.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 3.0f), 2.5f);
    // With length 2 the pattern repeats every 4: 5.5 is the same as 1.5, and -1 the same as 3,
    // which is already on the way back down at 1.
    const float pingPong[][2] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 1.0f},
                                 {4.0f, 0.0f}, {5.5f, 1.5f}, {-1.0f, 1.0f}};
    for (const auto& c : pingPong) EXPECT_FLOAT_EQ(Mathf::PingPong(c[0], 2.0f), c[1]) << c[0];
}

TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The same gap of 0.5 would be far too large near 1, but here it is under a millionth of the
    // values; 2 is over it.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Next to zero a relative tolerance shrinks to nothing, so a tiny fixed one decides: 1e-38
    // counts as zero, 1e-30 does not.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-38f));
}

TEST(Mathf, SignMinMaxAndPowersOfTwo) {
    // Zero counts as positive, whatever its sign bit; the result is never 0 here.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.0f}), 7.0f);
    EXPECT_EQ(Mathf::Min({3, -1, 7}), -1);
    // An empty list gives 0. The type is spelled out because bare braces would not say which
    // overload is meant.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    // The smallest int has no positive counterpart, so it comes back unchanged and still negative.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::min());

    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
    EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(95), 64);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(97), 128);
    // 96 is exactly halfway between 64 and 128, and the tie goes up.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(96), 128);
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
    // Both directions are run, as a guard against overshoot has to work from below and from above.
    for (const float target : {10.0f, -10.0f}) {
        float value = 0.0f, velocity = 0.0f;
        for (int frame = 0; frame < 300; ++frame) {
            // velocity is read and updated by the call, so the same variable must be passed on
            // each frame. 300 frames of 1/60 make 5 seconds.
            value = Mathf::SmoothDamp(value, target, velocity, 0.3f, 1.0f / 60.0f);
            ASSERT_LE(std::fabs(value), std::fabs(target)) << frame;
        }
        EXPECT_NEAR(value, target, 1e-3f);
        EXPECT_NEAR(velocity, 0.0f, 1e-2f);
    }
}

TEST(Mathf, SmoothDampHonoursMaxSpeed) {
    float value = 0.0f, velocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = value;
        // The speed limit comes before the time step, which is the fifth argument in the shorter
        // call above. At 5 units a second a frame may add at most 5/60; the small margin is for
        // float rounding.
        value = Mathf::SmoothDamp(value, 1000.0f, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
        ASSERT_LE(value - before, 5.0f / 60.0f + 1e-4f) << frame;
    }
    // Once the spring has caught up it runs just below the capped speed.
    EXPECT_GT(velocity, 4.0f);
    EXPECT_LE(velocity, 5.0f);
}

TEST(Mathf, GammaConversionsInvertEachOther) {
    // 0.002 and 0.04 lie on the straight part of the sRGB curve near black, the larger values on
    // its power part.
    for (const float v : {0.0f, 0.002f, 0.04f, 0.2f, 0.5f, 0.9f, 1.0f}) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f) << v;
    }
    // The round trip alone would also pass if both functions returned their input, so one point of
    // the curve is fixed here.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
}

}  // namespace
}  // namespace engine
