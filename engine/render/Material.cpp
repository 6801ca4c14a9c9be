/*
 * Stores a material's values in three maps keyed by property id and fills them from authored
 * tables. Names become ids through Shader::propertyToID, so a value set by name and one set by id
 * meet in the same slot. Colours share the vector map, and the registered readers go through the
 * same public setters as game code.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Material::Material() = default;

Material::Material(std::shared_ptr<Shader> shader) { setShader(std::move(shader)); }

// Floats and vectors become independent of the source, while the shader and textures stay shared
// through their pointers. The base starts fresh, so the name is carried over by hand.
Material::Material(const Material& o)
    : Asset(), renderQueue(o.renderQueue), shader_(o.shader_), shaderName_(o.shaderName_), floats_(o.floats_),
      vectors_(o.vectors_), textures_(o.textures_) {
    setName(o.name());
}

// The name is cached here, so the shader must change only through this method; a null shader
// leaves an empty name.
void Material::setShader(std::shared_ptr<Shader> shader) {
    shader_ = std::move(shader);
    shaderName_ = shader_ ? shader_->name() : std::string();
}

int Material::colorId() {
    // Looked up once, on first use, then reused by every colour access.
    static const int id = Shader::propertyToID("_Color");
    return id;
}
int Material::mainTexId() {
    static const int id = Shader::propertyToID("_MainTex");
    return id;
}

float Material::getFloat(int id) const {
    // Uses find rather than [], which would insert a zero and make hasProperty true after a mere
    // read.
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}
Color Material::getColor(int id) const {
    Vector4 v = getVector(id);
    return Color(v.x, v.y, v.z, v.w);
}
Vector4 Material::getVector(int id) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? Vector4::zero() : it->second;
}
std::shared_ptr<Texture> Material::getTexture(int id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}
bool Material::hasProperty(int id) const {
    // Keys are counted, not values, so a texture set to null still counts as present.
    return floats_.count(id) || vectors_.count(id) || textures_.count(id);
}

// Reads the authored property tables of a material.
struct MaterialFields {
    static void shader(Material& m, const Json& j, ReadContext& ctx) {
        std::string name;
        FieldCodec<std::string>::read(name, j, ctx);
        // The stored name is taken from the shader that was found, not from the authored text.
        m.setShader(Shader::find(name));
    }
    static void color(Material& m, const Json& j, ReadContext& ctx) {
        Color c = Color::white();
        FieldCodec<Color>::read(c, j, ctx);
        m.setColor(c);
    }
    template <class T, class Set>
    static void table(Material& m, const Json& j, ReadContext& ctx, Set set) {
        // Reads the whole name-to-value table first, then passes each entry to the setter under
        // its id.
        std::map<std::string, T> values;
        FieldCodec<std::map<std::string, T>>::read(values, j, ctx);
        for (auto& [k, v] : values) set(m, Shader::propertyToID(k), v);
    }
};

} // namespace engine

ENGINE_REGISTER_AS(engine::Material, "Material") {
    using engine::Material;
    using engine::MaterialFields;
    // A clone step that copies nothing, given to the fields that are read through a function
    // instead of a member pointer.
    auto none = [](Material&, const Material&, engine::CloneContext&) {};
    t.base<engine::Asset>();
    t.field("shader", &MaterialFields::shader, none);
    t.field("color", &MaterialFields::color, none);
    t.field("renderQueue", &Material::renderQueue);
    t.field(
        "floats",
        [](Material& m, const engine::Json& j, engine::ReadContext& c) {
            MaterialFields::table<float>(m, j, c, [](Material& x, int id, float v) { x.setFloat(id, v); });
        },
        none);
    t.field(
        "colors",
        [](Material& m, const engine::Json& j, engine::ReadContext& c) {
            MaterialFields::table<engine::Color>(m, j, c,
                                                 [](Material& x, int id, const engine::Color& v) { x.setColor(id, v); });
        },
        none);
    // Writes the same map as "colors" and "color", so for a name given in more than one of them
    // the last one read wins.
    t.field(
        "vectors",
        [](Material& m, const engine::Json& j, engine::ReadContext& c) {
            MaterialFields::table<engine::Vector4>(
                m, j, c, [](Material& x, int id, const engine::Vector4& v) { x.setVector(id, v); });
        },
        none);
    t.field(
        "textures",
        [](Material& m, const engine::Json& j, engine::ReadContext& c) {
            // Entries are read as Texture2D and stored as the base Texture.
            MaterialFields::table<std::shared_ptr<engine::Texture2D>>(
                m, j, c, [](Material& x, int id, const std::shared_ptr<engine::Texture2D>& v) { x.setTexture(id, v); });
        },
        none);
}
