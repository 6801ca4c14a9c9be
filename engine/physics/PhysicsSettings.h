#pragma once
// The layer collision matrix, authored next to the layer names in
// "ProjectSettings/Layers.json":
//   {"layers": ["Default", ...], "collisions": {"Player": ["UI", "Water"], ...}}
// "collisions" lists, per layer name, the layers it does NOT collide with; the matrix is
// symmetric and everything collides by default.

#include <array>
#include <cstdint>
#include <string>

namespace engine {

class PhysicsSettings {
public:
    // Reads the matrix of the current content root. A malformed "collisions" entry is logged
    // with the file and field; the matrix then stays the default (everything collides).
    static PhysicsSettings load();

    // Bit b of row a: layers a and b collide.
    uint32_t row(int layer) const { return (layer >= 0 && layer < 32) ? rows_[size_t(layer)] : 0; }
    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool collide);

private:
    std::array<uint32_t, 32> rows_ = defaultRows();
    static std::array<uint32_t, 32> defaultRows();
};

} // namespace engine
