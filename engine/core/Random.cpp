/*
 * Turns one 128-bit state into integers, floats, points and rotations. Each public function here
 * fetches the shared state, locks its mutex and then calls the generator directly; std::mutex is
 * not recursive, so none of them may call another while holding it. The number and order of draws
 * are part of the result: changing them changes what a given seed yields from then on.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <mutex>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

struct Xorshift128 {
    std::uint32_t x, y, z, w;

    // The + 1 keeps the four words from all being zero, a state next() could never leave: seed 0
    // gives x = 0, y = 1, z = 1812433254.
    void seed(std::uint32_t s) {
        // Each word from the previous one by the Mersenne Twister's initialisation multiplier.
        x = s;
        y = x * 1812433253u + 1u;
        z = y * 1812433253u + 1u;
        w = z * 1812433253u + 1u;
    }
    std::uint32_t next() {
        const std::uint32_t t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = (w ^ (w >> 19)) ^ (t ^ (t >> 8));
        return w;
    }
    // 23 random bits over 2^23 - 1, so both 0 and 1 can come out.
    float nextFloat() { return float(next() & 0x007FFFFFu) * (1.0f / 8388607.0f); }
    float rangeFloat(float a, float b) {
        const float t = nextFloat();
        // Exactly a at t = 0 and b at t = 1; the clamp keeps rounding in between from stepping outside.
        const float v = a * (1.0f - t) + b * t;
        return a < b ? Mathf::Clamp(v, a, b) : Mathf::Clamp(v, b, a);
    }
    // A uniform z gives equal areas of the sphere equal chances. r is the radius of the circle at
    // that height: z = 0.6 gives r = 0.8.
    Vector3 unitVector() {
        const float z = rangeFloat(-1.0f, 1.0f);
        const float angle = rangeFloat(0.0f, 2.0f * Mathf::PI);
        const float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
        return {r * Mathf::Cos(angle), r * Mathf::Sin(angle), z};
    }
};

struct Shared {
    std::mutex mutex;
    Xorshift128 generator;
    Shared() { generator.seed(0); }
};

// Built on the first call, which C++ makes thread-safe, so static initialisers elsewhere can draw
// too.
Shared& shared() {
    static Shared s;
    return s;
}

}  // namespace

void Random::seed(std::uint32_t seed) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    s.generator.seed(seed);
}

std::uint32_t Random::next() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return s.generator.next();
}

int Random::range(int a, int b) {
    if (a == b) return a;
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    // Unsigned arithmetic: the width of any int range fits in 32 bits.
    if (a < b) {
        // For a = -2, b = 3 the width is 5; a draw of 7 leaves 2, so the result is 0. Equal bounds
        // returned earlier without a draw, as a width of 0 cannot divide.
        const std::uint32_t width = std::uint32_t(b) - std::uint32_t(a);
        return int(std::uint32_t(a) + s.generator.next() % width);
    }
    const std::uint32_t width = std::uint32_t(a) - std::uint32_t(b);
    // Counts down from a: for a = 5, b = 2 the remainders 0 to 2 give 5, 4 and 3.
    return int(std::uint32_t(a) - s.generator.next() % width);
}

float Random::range(float a, float b) {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return s.generator.rangeFloat(a, b);
}

float Random::value() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return s.generator.nextFloat();
}

Vector3 Random::insideUnitSphere() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    const Vector3 v = s.generator.unitVector();
    // Volume grows with the cube of the radius, so the cube root evens it out: a draw of 0.125
    // gives radius 0.5, which encloses an eighth of the ball.
    return v * Mathf::Pow(s.generator.nextFloat(), 1.0f / 3.0f);
}

Vector3 Random::onUnitSphere() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return s.generator.unitVector();
}

Vector2 Random::insideUnitCircle() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    const float angle = s.generator.rangeFloat(0.0f, 2.0f * Mathf::PI);
    // Area grows with the square of the radius: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disc.
    const float radius = std::sqrt(s.generator.nextFloat());
    return {radius * Mathf::Cos(angle), radius * Mathf::Sin(angle)};
}

Quaternion Random::rotation() {
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    Quaternion q;
    q.x = s.generator.rangeFloat(-1.0f, 1.0f);
    q.y = s.generator.rangeFloat(-1.0f, 1.0f);
    q.z = s.generator.rangeFloat(-1.0f, 1.0f);
    q.w = s.generator.rangeFloat(-1.0f, 1.0f);
    return q.normalized();
}

}  // namespace engine
