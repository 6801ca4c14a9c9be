#pragma once
// A material: a shader and its property values (colours, floats, vectors, textures) by property
// id. Authored as a data asset:
//   {"$type": "Material", "shader": "Custom/Curved", "color": [1, 0, 0],
//    "floats": {"_Glossiness": 0.5}, "colors": {"_EmissionColor": "#FF8800"},
//    "vectors": {"_Offset": [0, 1, 0, 0]}, "textures": {"_MainTex": {"$asset": "GeneralImages/Road"}}}
// Copying a material copies every value (renderers copy their shared material on first write).

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material : public Asset {
public:
    Material();
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void setShader(std::shared_ptr<Shader> shader);
    const std::string& shaderName() const { return shaderName_; }

    // "_Color" and "_MainTex".
    Color color() const { return getColor(colorId()); }
    void setColor(const Color& c) { setColor(colorId(), c); }
    std::shared_ptr<Texture> mainTexture() const { return getTexture(mainTexId()); }
    void setMainTexture(std::shared_ptr<Texture> t) { setTexture(mainTexId(), std::move(t)); }

    void setFloat(int id, float v) { floats_[id] = v; }
    void setFloat(std::string_view name, float v) { setFloat(Shader::propertyToID(name), v); }
    void setInt(int id, int v) { setFloat(id, float(v)); }
    void setInt(std::string_view name, int v) { setFloat(name, float(v)); }
    void setColor(int id, const Color& c) { vectors_[id] = Vector4(c.r, c.g, c.b, c.a); }
    void setColor(std::string_view name, const Color& c) { setColor(Shader::propertyToID(name), c); }
    void setVector(int id, const Vector4& v) { vectors_[id] = v; }
    void setVector(std::string_view name, const Vector4& v) { setVector(Shader::propertyToID(name), v); }
    void setTexture(int id, std::shared_ptr<Texture> t) { textures_[id] = std::move(t); }
    void setTexture(std::string_view name, std::shared_ptr<Texture> t) { setTexture(Shader::propertyToID(name), std::move(t)); }

    // Unset values read as 0, clear, zero and null.
    float getFloat(int id) const;
    float getFloat(std::string_view name) const { return getFloat(Shader::propertyToID(name)); }
    int getInt(int id) const { return int(getFloat(id)); }
    int getInt(std::string_view name) const { return int(getFloat(name)); }
    Color getColor(int id) const;
    Color getColor(std::string_view name) const { return getColor(Shader::propertyToID(name)); }
    Vector4 getVector(int id) const;
    Vector4 getVector(std::string_view name) const { return getVector(Shader::propertyToID(name)); }
    std::shared_ptr<Texture> getTexture(int id) const;
    std::shared_ptr<Texture> getTexture(std::string_view name) const { return getTexture(Shader::propertyToID(name)); }

    // True once the property holds a value of any kind.
    bool hasProperty(int id) const;
    bool hasProperty(std::string_view name) const { return hasProperty(Shader::propertyToID(name)); }

    int renderQueue = -1;  // -1: the shader's own queue

private:
    friend struct MaterialFields;
    static int colorId();
    static int mainTexId();
    std::shared_ptr<Shader> shader_;
    std::string shaderName_;
    std::map<int, float> floats_;
    std::map<int, Vector4> vectors_;  // colours and vectors
    std::map<int, std::shared_ptr<Texture>> textures_;
};

} // namespace engine
