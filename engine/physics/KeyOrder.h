#pragma once
// Sorting of the keyed places the physics step keeps its pairs in.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// Sorts (key, place) entries as std::sort would when the places come in rising order: a byte at
// a time from the lowest, keeping the order of equal keys, over only the bytes in which the keys
// differ. A step's pairs are a few thousand, and a comparison sort of them cost as much as their
// gathering. spare is kept by the caller for its space, so that a steady step allocates nothing.
inline void sortByKey(std::vector<std::pair<uint64_t, uint32_t>>& v, std::vector<std::pair<uint64_t, uint32_t>>& spare) {
    if (v.size() < 64) {
        std::sort(v.begin(), v.end());
        return;
    }
    uint64_t differ = 0;
    for (const auto& e : v) differ |= e.first ^ v[0].first;
    spare.resize(v.size());
    for (int shift = 0; shift < 64; shift += 8) {
        if (((differ >> shift) & 0xFF) == 0) continue;
        size_t at[256] = {};
        for (const auto& e : v) ++at[(e.first >> shift) & 0xFF];
        size_t sum = 0;
        for (size_t& a : at) {
            const size_t n = a;
            a = sum;
            sum += n;
        }
        for (const auto& e : v) spare[at[(e.first >> shift) & 0xFF]++] = e;
        v.swap(spare);
    }
}

} // namespace engine
