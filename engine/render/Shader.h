#pragma once
// Shaders by name, property ids and the global shader values every material sees.

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vector4.h"

namespace engine {

class Texture;

class Shader : public Asset {
public:
    // One shared shader per name (the drawing backend compiles what it knows); null for an
    // empty name.
    static std::shared_ptr<Shader> find(std::string_view name);

    // A stable id per property name for the whole run; the same name always gives the same id.
    static int propertyToID(std::string_view name);
    // The name behind an id, or empty.
    static std::string propertyName(int id);

    static void setGlobalFloat(int id, float value);
    static void setGlobalFloat(std::string_view name, float value) { setGlobalFloat(propertyToID(name), value); }
    static void setGlobalColor(int id, const Color& value);
    static void setGlobalColor(std::string_view name, const Color& value) { setGlobalColor(propertyToID(name), value); }
    static void setGlobalVector(int id, const Vector4& value);
    static void setGlobalVector(std::string_view name, const Vector4& value) { setGlobalVector(propertyToID(name), value); }
    static void setGlobalTexture(int id, std::shared_ptr<Texture> value);
    static void setGlobalTexture(std::string_view name, std::shared_ptr<Texture> value) {
        setGlobalTexture(propertyToID(name), std::move(value));
    }

    // Unset values read as 0, clear, zero and null.
    static float getGlobalFloat(int id);
    static float getGlobalFloat(std::string_view name) { return getGlobalFloat(propertyToID(name)); }
    static Color getGlobalColor(int id);
    static Color getGlobalColor(std::string_view name) { return getGlobalColor(propertyToID(name)); }
    static Vector4 getGlobalVector(int id);
    static Vector4 getGlobalVector(std::string_view name) { return getGlobalVector(propertyToID(name)); }
    static std::shared_ptr<Texture> getGlobalTexture(int id);
    static std::shared_ptr<Texture> getGlobalTexture(std::string_view name) { return getGlobalTexture(propertyToID(name)); }
};

} // namespace engine
