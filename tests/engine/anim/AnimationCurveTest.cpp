/*
 * Checks curve evaluation, key editing, the factory functions and the JSON forms a curve can be
 * read from. Most expectations rest on one shared curve built by threeKeys, whose values at 0.5
 * and 1 (0.8125 and 1.25) come back in the wrap mode cases. The parsing tests go through
 * readCurve, which hands back both the curve and the number of errors the reader counted. Times
 * and values are small binary fractions where exact equality is asserted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/TypeRegistry.h"

using namespace engine;

namespace {

// Keys with authored tangents; the expected values are worked out by hand from
// p = h00 v0 + h10 dt out0 + h01 v1 + h11 dt in1.
AnimationCurve threeKeys(WrapMode pre = WrapMode::Clamp, WrapMode post = WrapMode::Clamp) {
    // The arguments are time, value, in tangent, out tangent. The segments last 2 and 1, so a
    // Hermite evaluation that forgot to scale tangents by the segment length would miss the values
    // in the first one.
    AnimationCurve c({Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0), Keyframe(3, 3, 0, 0)});
    c.setPreWrapMode(pre);
    c.setPostWrapMode(post);
    return c;
}

// One evaluation of the shared curve; what and the time are printed when the result differs.
struct CurveCase {
    const char* what;
    WrapMode pre, post;
    float time, expected;
};

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, MatchHandComputedHermite) {
    const CurveCase& c = GetParam();
    EXPECT_FLOAT_EQ(threeKeys(c.pre, c.post).evaluate(c.time), c.expected) << c.what << " at t=" << c.time;
}

constexpr WrapMode C = WrapMode::Clamp;
// The curve spans 0 to 3, so looping removes whole laps of 3: 3.5 becomes 0.5, 7 becomes 1, and
// -2.5 becomes 0.5. Ping-pong reflects instead, so -1 reads the value at 1. The last case has a
// looping start and a clamped end, and shows that each side follows its own mode.
INSTANTIATE_TEST_SUITE_P(
    AnimationCurve, CurveValues,
    ::testing::Values(CurveCase{"first key", C, C, 0.0f, 0.0f}, CurveCase{"inner key", C, C, 2.0f, 1.0f},
                      CurveCase{"last key", C, C, 3.0f, 3.0f},
                      // s = 0.25 over dt 2: 0.140625*4 + 0.15625*1 + (-0.046875)*(-2)
                      CurveCase{"quarter of first segment", C, C, 0.5f, 0.8125f},
                      // s = 0.5: 0.125*4 + 0.5 + (-0.125)*(-2)
                      CurveCase{"middle of first segment", C, C, 1.0f, 1.25f},
                      CurveCase{"middle of second segment", C, C, 2.5f, 2.0f},
                      CurveCase{"before the first key clamps", C, C, -1.0f, 0.0f},
                      CurveCase{"after the last key clamps", C, C, 5.0f, 3.0f},
                      CurveCase{"once clamps", WrapMode::Once, WrapMode::Once, -4.0f, 0.0f},
                      CurveCase{"clamp forever", C, WrapMode::ClampForever, 100.0f, 3.0f},
                      CurveCase{"post loop", C, WrapMode::Loop, 3.5f, 0.8125f},
                      CurveCase{"post loop second lap", C, WrapMode::Loop, 7.0f, 1.25f},
                      CurveCase{"pre loop", WrapMode::Loop, C, -2.5f, 0.8125f},
                      // 4 bounces back to 2; 5.5 bounces back to 0.5
                      CurveCase{"post ping-pong", C, WrapMode::PingPong, 4.0f, 1.0f},
                      CurveCase{"post ping-pong far", C, WrapMode::PingPong, 5.5f, 0.8125f},
                      CurveCase{"pre ping-pong", WrapMode::PingPong, C, -1.0f, 1.25f},
                      CurveCase{"pre loop leaves post clamped", WrapMode::Loop, C, 4.0f, 3.0f}));

TEST(AnimationCurve, EdgeShapes) {
    // An empty curve answers 0. A single key has no segment to interpolate, so its value holds on
    // both sides and its tangents of 5 play no part.
    EXPECT_EQ(AnimationCurve().evaluate(3), 0.0f);
    AnimationCurve one({Keyframe(2, 7, 5, 5)});
    EXPECT_EQ(one.evaluate(-10), 7.0f);
    EXPECT_EQ(one.evaluate(2), 7.0f);
    EXPECT_EQ(one.evaluate(10), 7.0f);

    // an infinite tangent holds the left value until the next key
    AnimationCurve step({Keyframe(0, 0, 0, INFINITY), Keyframe(1, 5, 0, 0)});
    // The jump belongs to the right key: just before time 1 the value is still 0, and at exactly 1
    // it is 5.
    EXPECT_EQ(step.evaluate(0.99f), 0.0f);
    EXPECT_EQ(step.evaluate(1.0f), 5.0f);

    // keys are kept in time order
    AnimationCurve unsorted({Keyframe(3, 3, 0, 0), Keyframe(0, 0, 0, 2), Keyframe(2, 1, -1, 0)});
    EXPECT_EQ(unsorted, threeKeys());
    EXPECT_EQ(unsorted.length(), 3.0f);
    EXPECT_EQ(AnimationCurve().length(), 0.0f);
}

TEST(AnimationCurve, FactoriesAndAddKey) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    ASSERT_EQ(line.keyCount(), 2);
    // The slope is 4 / 2 = 2 and is stored only on the inner sides; the outer tangents, which no
    // segment uses, are 0.
    EXPECT_EQ(line[0], Keyframe(0, 0, 0, 2));
    EXPECT_EQ(line[1], Keyframe(2, 4, 2, 0));
    EXPECT_FLOAT_EQ(line.evaluate(1), 2.0f);
    EXPECT_FLOAT_EQ(line.evaluate(0.5f), 1.0f);
    // Equal start and end times would make the slope a division by zero; the result is a single
    // key.
    EXPECT_EQ(AnimationCurve::Linear(1, 3, 1, 9).keyCount(), 1);

    AnimationCurve flat = AnimationCurve::Constant(0, 1, 4);
    EXPECT_FLOAT_EQ(flat.evaluate(0.3f), 4.0f);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(ease.evaluate(0.25f), 0.15625f);  // h01 at s = 0.25

    AnimationCurve c;
    // addKey returns the index the key landed on, or -1 when it was refused.
    EXPECT_EQ(c.addKey(Keyframe(0, 0, 1, 1)), 0);
    EXPECT_EQ(c.addKey(Keyframe(2, 2, 1, 1)), 1);
    EXPECT_EQ(c.addKey(Keyframe(2, 9)), -1);  // a key at that time exists
    // smooth tangent: the mean of the slopes to both neighbours, (5 + -3) / 2
    EXPECT_EQ(c.addKey(1, 5), 1);
    EXPECT_EQ(c[1].inTangent, 1.0f);
    EXPECT_EQ(c[1].outTangent, 1.0f);
}

// Reads through the same codec that content fields use. The error count is overwritten on each
// call, so one variable can serve several reads.
AnimationCurve readCurve(const char* text, int& errors) {
    AnimationCurve c;
    ReadContext ctx;
    ctx.file = "test.json";
    FieldCodec<AnimationCurve>::read(c, Json::parse(text), ctx);
    errors = ctx.errors;
    return c;
}

TEST(AnimationCurve, ReadsEveryAuthoredForm) {
    int errors = 0;
    // Key objects and key arrays may be mixed in one list. The two-number key [3, 3] gets zero
    // tangents, and inWeight is accepted without making the key differ from one that has none.
    AnimationCurve full = readCurve(R"({"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2},
                                                 {"time": 2, "value": 1, "inTangent": -1, "outTangent": 0, "inWeight": 0.3},
                                                 [3, 3]],
                                        "preWrapMode": "PingPong", "postWrapMode": "Loop"})",
                                    errors);
    EXPECT_EQ(errors, 0);
    // Only the keys are compared here, because the wrap modes differ from those of threeKeys.
    EXPECT_EQ(full.keys(), threeKeys().keys());
    EXPECT_EQ(full.preWrapMode(), WrapMode::PingPong);
    EXPECT_EQ(full.postWrapMode(), WrapMode::Loop);

    AnimationCurve bare = readCurve(R"([[0, 0, 0, 2], [2, 1, -1, 0], [3, 3, 0, 0]])", errors);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(bare, threeKeys());

    // JSON has no literal for infinity, so a stepped tangent is written as a string.
    AnimationCurve step = readCurve(R"([{"time": 0, "value": 1, "outTangent": "Infinity"}, {"time": 1, "value": 2}])", errors);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(step.evaluate(0.5f), 1.0f);
}

TEST(AnimationCurve, MalformedCurvesAreErrors) {
    // In order: keys that are no array, a key of one number, a key of three numbers (two or four
    // are accepted), a missing time, an unknown key field, an unknown wrap mode, an unknown curve
    // field, and a plain string.
    const char* bad[] = {
        R"({"keys": 5})",
        R"([[0]])",
        R"([[0, 1, 2]])",
        R"([{"value": 1}])",
        R"([{"time": 0, "slope": 1}])",
        R"({"keys": [], "postWrapMode": "Sideways"})",
        R"({"points": []})",
        R"("flat")",
    };
    for (const char* text : bad) {
        int errors = 0;
        AnimationCurve c = readCurve(text, errors);
        EXPECT_GT(errors, 0) << text;
    }
}

TEST(AnimationCurve, RegisteredForContent) {
    // Looked up by name, as a type written in content would be.
    EXPECT_NE(TypeRegistry::instance().find("AnimationCurve"), nullptr);
    EXPECT_NE(TypeRegistry::instance().find("Keyframe"), nullptr);
}

} // namespace
