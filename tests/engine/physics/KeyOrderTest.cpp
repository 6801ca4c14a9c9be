#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "engine/physics/KeyOrder.h"

using engine::sortByKey;

namespace {

using Entries = std::vector<std::pair<uint64_t, uint32_t>>;

// Pair-shaped keys (two ids, lower first) drawn from a few ranges, places in rising order.
Entries entries(size_t n, uint32_t maxId, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<uint32_t> id(1, maxId);
    Entries v;
    for (size_t i = 0; i < n; ++i) {
        uint32_t a = id(rng), b = id(rng);
        if (a > b) std::swap(a, b);
        v.push_back({(uint64_t(a) << 32) | b, uint32_t(i)});
    }
    return v;
}

} // namespace

// Whatever the size (either side of the switch to the byte-wise sort) and however many bytes the
// keys differ in, the result is std::sort's; repeated keys keep their places in order, and the
// spare buffer carried from call to call does not leak entries of an earlier one.
TEST(KeyOrderTest, SortsAsStdSortDoes) {
    struct Case {
        size_t n;
        uint32_t maxId;
    };
    const Case cases[] = {{0, 10}, {1, 10}, {63, 5000}, {64, 5000}, {3000, 5000}, {3000, 3}, {500, 0xFFFFFFF0u}};
    Entries spare;
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(::testing::Message() << "n=" << c.n << " maxId=" << c.maxId << " seed=" << seed);
            Entries v = entries(c.n, c.maxId, seed);
            Entries expected = v;
            std::sort(expected.begin(), expected.end());
            sortByKey(v, spare);
            EXPECT_EQ(v, expected);
        }
    }
    Entries same(100, {42, 0});
    for (uint32_t i = 0; i < same.size(); ++i) same[i].second = i;
    Entries expected = same;
    sortByKey(same, spare);
    EXPECT_EQ(same, expected);
}
