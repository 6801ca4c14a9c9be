/*
 * Pins the random generator's exact output for given seeds and checks the limits of the draws
 * built on it. The generator's state is shared through static calls, so the fixture seeds it
 * before each test and every run sees the same numbers. The loops are therefore repeatable: a
 * failure is not a matter of luck.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

class RandomTest : public testing::Test {
protected:
    void SetUp() override { Random::initState(12345); }
};

TEST_F(RandomTest, ASeedGivesTheSameSequenceEverywhere) {
    // xorshift128 from the seed; these words pin the generator across machines and compilers.
    EXPECT_EQ(Random::next(), 692788716u);
    // The second word checks that the state advances correctly, not just that the seed is expanded
    // correctly.
    EXPECT_EQ(Random::next(), 3673367756u);
    Random::initState(42);
    EXPECT_EQ(Random::next(), 4076870683u);
    EXPECT_EQ(Random::next(), 2922739962u);

    std::vector<float> first, second;
    Random::seed(7);
    for (int i = 0; i < 100; ++i) first.push_back(Random::range(-5.0f, 5.0f));
    Random::seed(7);
    for (int i = 0; i < 100; ++i) second.push_back(Random::range(-5.0f, 5.0f));
    EXPECT_EQ(first, second);
}

TEST_F(RandomTest, IntRangeExcludesTheUpperEnd) {
    std::set<int> seen;
    // With four possible values, 2000 draws are far more than enough to meet each one.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    // An empty range returns its end instead of failing on a width of zero.
    EXPECT_EQ(Random::range(5, 5), 5);
    // Reversed ends draw from (b, a].
    std::set<int> reversed;
    for (int i = 0; i < 2000; ++i) reversed.insert(Random::range(7, 3));
    EXPECT_EQ(reversed, (std::set<int>{4, 5, 6, 7}));
    EXPECT_EQ(Random::range(0, 1), 0);
}

TEST_F(RandomTest, IntRangeCoversTheWholeIntRangeWithoutOverflow) {
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which does not fit in an int, so it must not be computed in
        // signed arithmetic.
        const int v = Random::range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
        const int w = Random::range(-10, std::numeric_limits<int>::max());
        ASSERT_GE(w, -10);
    }
}

TEST_F(RandomTest, FloatDrawsStayWithinTheirBounds) {
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Neither 0.1 nor 0.3 is exact in float, so scaling and adding could round past an end.
        const float r = Random::range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        const float reversed = Random::range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_EQ(Random::range(4.0f, 4.0f), 4.0f);
}

TEST_F(RandomTest, GeometricDraws) {
    Vector3 sum;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        // The mean of 2000 evenly spread unit vectors has a length of about 1 / sqrt(2000) =
        // 0.022, well under the 0.1 allowed below.
        sum += on;
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Spread over the whole sphere, not bunched on one side.
    EXPECT_LT((sum / 2000.0f).magnitude(), 0.1f);
}

}  // namespace
}  // namespace engine
