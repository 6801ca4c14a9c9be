/*
 * Answers layer lookups from a table of 32 names that is read from the project settings on first
 * use. With a missing or malformed file, layer 0 is still "Default" and the others stay unnamed.
 */
#include "engine/scene/LayerMask.h"

#include <array>
#include <mutex>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Names {
    bool loaded = false;
    std::array<std::string, 32> names;
};
Names& names() {
    static Names n;
    if (!n.loaded) {
        // Set before reading, so a missing or broken file is tried once and not on every lookup.
        n.loaded = true;
        n.names = {};
        n.names[0] = "Default";
        std::string file = Resources::findFile("ProjectSettings/Layers", {".json"});
        if (file.empty()) return n;
        auto text = Resources::readFile(file);
        if (!text) return n;
        auto j = Resources::parseJson(*text, file);
        if (!j) return n;
        if (!j->contains("layers") || !(*j)["layers"].is_array() || (*j)["layers"].size() > 32) {
            Log::error(file + ": field layers: expected an array of at most 32 names");
            return n;
        }
        auto& arr = (*j)["layers"];
        for (size_t i = 0; i < arr.size(); ++i) {
            if (arr[i].is_string()) n.names[i] = arr[i].get<std::string>();
            else Log::error(file + ": field layers[" + std::to_string(i) + "]: expected a text");
        }
    }
    return n;
}
} // namespace

int LayerMask::nameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, which an empty name would match.
    if (name.empty()) return -1;
    auto& n = names();
    for (int i = 0; i < 32; ++i)
        if (n.names[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return names().names[size_t(layer)];
}

// Unknown names add no bit. Names on layers 0 and 3 give 1 | 8 = 9.
int LayerMask::getMask(std::initializer_list<std::string_view> list) {
    int mask = 0;
    for (auto n : list) {
        int l = nameToLayer(n);
        // The unsigned shift keeps layer 31 from overflowing an int.
        if (l >= 0) mask |= int(1u << l);
    }
    return mask;
}

void LayerMask::reload() { names().loaded = false; }

} // namespace engine
