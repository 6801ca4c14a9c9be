#pragma once
// The game's one shared random generator: xorshift128, so a seed gives the same sequence on every machine
// and compiler. Never for secrets (passwords, tokens): those come from the operating system. All
// functions share one state behind a lock. Before any seeding the state is that of initState(0).

#include <cstdint>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Random {
public:
    static void initState(int seed) { Random::seed(std::uint32_t(seed)); }
    static void seed(std::uint32_t seed);

    // The next raw 32 bits.
    static std::uint32_t next();
    // [a, b) for a < b; (b, a] for b < a; a when they are equal.
    static int range(int a, int b);
    // [a, b], both ends included (also for b < a).
    static float range(float a, float b);
    // [0, 1], both ends included.
    static float value();
    // Uniform in the unit ball / on the unit sphere / in the unit disc.
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    // Normalised random components; not uniformly distributed over rotations.
    static Quaternion rotation();
};

}  // namespace engine
