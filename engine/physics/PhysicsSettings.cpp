/*
 * Keeps which layers may meet as 32 row masks, one bit per partner layer. load() starts from the
 * full table and clears the listed pairs through setCollides, which changes both rows of a pair
 * together. PhysicsWorld hands whole rows to Bullet as filter masks, and its filter tests both
 * directions.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/LayerMask.h"

namespace engine {

std::array<uint32_t, 32> PhysicsSettings::defaultRows() {
    std::array<uint32_t, 32> r;
    r.fill(0xffffffffu);
    return r;
}

bool PhysicsSettings::collides(int a, int b) const {
    // Also keeps the shift below 32, the width of a row, where it would be undefined.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (rows_[size_t(a)] >> uint32_t(b)) & 1u;
}

void PhysicsSettings::setCollides(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (collide) {
        rows_[size_t(a)] |= 1u << uint32_t(b);
        rows_[size_t(b)] |= 1u << uint32_t(a);
    } else {
        // For a = 8 and b = 5 this clears bit 5 of row 8, then bit 8 of row 5; with a == b both
        // lines clear the same bit.
        rows_[size_t(a)] &= ~(1u << uint32_t(b));
        rows_[size_t(b)] &= ~(1u << uint32_t(a));
    }
}

PhysicsSettings PhysicsSettings::load() {
    PhysicsSettings s;
    std::string file = Resources::findFile("ProjectSettings/Layers", {".json"});
    if (file.empty()) return s;
    auto text = Resources::readFile(file);
    if (!text) return s;
    auto j = Resources::parseJson(*text, file);
    if (!j || !j->is_object() || !j->contains("collisions")) return s;
    const auto& c = (*j)["collisions"];
    auto fail = [&](const std::string& field, const std::string& what) {
        Log::error(file, ": field ", field, ": ", what, "; every layer collides with every other");
        return PhysicsSettings();
    };
    if (!c.is_object()) return fail("collisions", "expected an object of layer name to the layers it does not collide with");
    // Filled separately, so a bad entry late in the file drops the pairs already cleared instead
    // of returning half a matrix.
    PhysicsSettings out;
    for (auto it = c.begin(); it != c.end(); ++it) {
        std::string field = "collisions." + it.key();
        int a = LayerMask::nameToLayer(it.key());
        if (a < 0) return fail(field, "'" + it.key() + "' names no layer");
        if (!it.value().is_array()) return fail(field, "expected an array of layer names");
        for (size_t i = 0; i < it.value().size(); ++i) {
            const auto& v = it.value()[i];
            std::string f = field + "[" + std::to_string(i) + "]";
            if (!v.is_string()) return fail(f, "expected a layer name");
            int b = LayerMask::nameToLayer(v.get<std::string>());
            if (b < 0) return fail(f, "'" + v.get<std::string>() + "' names no layer");
            // Listing a pair under both layers is harmless: the second pass clears bits that are
            // already 0.
            out.setCollides(a, b, false);
        }
    }
    return out;
}

} // namespace engine
