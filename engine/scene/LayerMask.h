#pragma once
// Layer names 0 to 31, from "ProjectSettings/Layers.json" of the content root
// ({"layers": ["Default", "TransparentFX", ...]}), and masks built from them.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    // -1 for a name that names no layer.
    static int nameToLayer(std::string_view name);
    static std::string layerToName(int layer);
    static int getMask(std::initializer_list<std::string_view> names);
    // Drops the cached names (the content root changed).
    static void reload();
};

} // namespace engine
