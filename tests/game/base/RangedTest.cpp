/*
 * Checks that RangedFloat and RangedInt derive their span from their two ends, draw random values
 * between them and load from JSON under exact field names.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/FieldCodec.h"
#include "game/base/RangedFloat.h"
#include "game/base/RangedInt.h"
#include "tests/support/Harness.h"

TEST(RangedTest, RangeReadsAndWritesTheSpan) {
    RangedFloat f{2.5f, 4.0f};
    EXPECT_FLOAT_EQ(f.Range(), 1.5f);
    // Setting the span moves the maximum: 2.5 + 10 = 12.5.
    f.setRange(10);
    EXPECT_FLOAT_EQ(f.MaxValue, 12.5f);
    RangedInt i{3, 7};
    EXPECT_EQ(i.Range(), 4);
    // A negative span is not clamped: 3 - 1 = 2 puts the maximum below the minimum.
    i.setRange(-1);
    EXPECT_EQ(i.MaxValue, 2);
}

TEST(RangedTest, IntDrawsNeverGiveTheMaximumFloatDrawsStayInside) {
    engine::Random::initState(99);
    RangedInt i{0, 3};
    bool seen[3] = {false, false, false};
    for (int k = 0; k < 2000; ++k) {
        int v = i.GetRandomValue();
        ASSERT_GE(v, 0);
        // Stops the test before a draw of 3 could index past the end of seen.
        ASSERT_LT(v, 3);
        seen[v] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    RangedFloat f{-1, 1};
    for (int k = 0; k < 2000; ++k) {
        float v = f.GetRandomValue();
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
    }
    // an empty range gives its one value
    EXPECT_EQ((RangedInt{5, 5}).GetRandomValue(), 5);
    EXPECT_FLOAT_EQ((RangedFloat{2, 2}).GetRandomValue(), 2.0f);
}

TEST(RangedTest, AuthoredAsMinValueAndMaxValue) {
    testsupport::Harness h;
    engine::ReadContext ctx;
    ctx.file = "test";
    RangedFloat f;
    engine::FieldCodec<RangedFloat>::read(f, nlohmann::json::parse(R"({"MinValue": 0.5, "MaxValue": 2})"), ctx);
    EXPECT_EQ(ctx.errors, 0);
    EXPECT_FLOAT_EQ(f.MinValue, 0.5f);
    EXPECT_FLOAT_EQ(f.MaxValue, 2.0f);
    RangedInt i;
    // "Max" is not a field name, so it counts as one error, logged with ctx.file in front; the
    // absent MaxValue adds no second one.
    engine::FieldCodec<RangedInt>::read(i, nlohmann::json::parse(R"({"MinValue": 1, "Max": 2})"), ctx);
    EXPECT_EQ(ctx.errors, 1);
    EXPECT_TRUE(h.logged("test: field Max: unknown field of RangedInt"));
}
