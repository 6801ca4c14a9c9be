/*
 * Keeps the process-wide tables behind the static shader calls: shaders by name, property names
 * with their ids, and global values by id. The name overloads turn a name into an id first, so
 * both forms reach the same slot. Getters look up without inserting, so reading an unset value
 * leaves the tables unchanged.
 */
#include "engine/render/Shader.h"

#include <map>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
struct ShaderState {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names{""};  // id 0 names nothing
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
    std::unordered_map<int, float> floats;
    // colours and vectors share one slot per id, as shaders read both as four floats
    std::unordered_map<int, Vector4> vectors;
    std::unordered_map<int, std::shared_ptr<Texture>> textures;
};
ShaderState& st() {
    // Never destroyed, so destructors that run at exit can still use it.
    static ShaderState& s = *new ShaderState();  // lives as long as the process
    return s;
}
} // namespace

std::shared_ptr<Shader> Shader::find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& s = st();
    auto it = s.shaders.find(name);
    if (it != s.shaders.end()) return it->second;
    auto sh = std::make_shared<Shader>();
    sh->setName(std::string(name));
    // The table keeps a reference, so the shader lives on and later calls return this same object.
    s.shaders.emplace(std::string(name), sh);
    return sh;
}

int Shader::propertyToID(std::string_view name) {
    auto& s = st();
    auto it = s.ids.find(name);
    if (it != s.ids.end()) return it->second;
    // The next free index in names is the new id. Slot 0 is taken from the start, so the first
    // name gets 1, the second 2.
    int id = int(s.names.size());
    s.names.emplace_back(name);
    s.ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::propertyName(int id) {
    auto& s = st();
    return id > 0 && size_t(id) < s.names.size() ? s.names[size_t(id)] : std::string();
}

void Shader::setGlobalFloat(int id, float value) { st().floats[id] = value; }
// Red, green, blue and alpha go to x, y, z and w. A vector set later under the same id replaces
// the colour.
void Shader::setGlobalColor(int id, const Color& c) { st().vectors[id] = Vector4(c.r, c.g, c.b, c.a); }
void Shader::setGlobalVector(int id, const Vector4& v) { st().vectors[id] = v; }
void Shader::setGlobalTexture(int id, std::shared_ptr<Texture> t) { st().textures[id] = std::move(t); }

float Shader::getGlobalFloat(int id) {
    auto& m = st().floats;
    auto it = m.find(id);
    return it == m.end() ? 0.0f : it->second;
}
Color Shader::getGlobalColor(int id) {
    Vector4 v = getGlobalVector(id);
    return Color(v.x, v.y, v.z, v.w);
}
Vector4 Shader::getGlobalVector(int id) {
    auto& m = st().vectors;
    auto it = m.find(id);
    return it == m.end() ? Vector4::zero() : it->second;
}
std::shared_ptr<Texture> Shader::getGlobalTexture(int id) {
    auto& m = st().textures;
    auto it = m.find(id);
    return it == m.end() ? nullptr : it->second;
}

} // namespace engine

ENGINE_REGISTER_AS(engine::Shader, "Shader") { t.base<engine::Asset>(); }
