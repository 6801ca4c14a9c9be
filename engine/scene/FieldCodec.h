#pragma once
// Reading authored field values from JSON and copying them when an object is cloned.
// FieldCodec<T> has read(value, json, ctx) and copy(dst, src, ctx); specialise it for new
// field types next to the type.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/ColorUtility.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/content/Asset.h"

namespace engine {

using Json = nlohmann::json;


// The state of one content read: the file, the field being read (for error lines) and how
// references inside the file resolve.
struct ReadContext {
    std::string file;
    std::vector<std::string> fieldPath;
    int errors = 0;
    // Resolves the path of a {"$ref": ...} to an object of the file being read, or null.
    std::function<GameObject*(const Json& path)> resolveObject;
    // Assets a template's fields keep alive (so a Ref to a template root stays valid).
    std::vector<std::shared_ptr<Asset>>* pinned = nullptr;

    // Logs "file: field a.b: message" and counts the error; the resource then loads as none.
    void error(const std::string& message);
    std::string fieldName() const;

    struct Scope {
        ReadContext& ctx;
        Scope(ReadContext& c, std::string name) : ctx(c) { ctx.fieldPath.push_back(std::move(name)); }
        ~Scope() { ctx.fieldPath.pop_back(); }
    };
};

struct CloneContext {
    // The clone's counterpart of an object of the original hierarchy; the object itself when
    // it lies outside.
    std::function<Object*(Object*)> remap;
};

// Registered record types (plain structs with fields): read and copied field by field.
void readRecord(std::type_index type, void* obj, const Json& j, ReadContext& ctx);
void copyRecordRefs(std::type_index type, void* dst, const void* src, CloneContext& ctx);

// Asset loading for {"$asset": path} fields (provided by the content layer).
std::shared_ptr<Asset> loadAssetForField(const std::string& path, std::type_index wanted, ReadContext& ctx);
std::shared_ptr<GameObject> loadTemplateForField(const std::string& path, ReadContext& ctx);

template <class T, class Enable = void>
struct FieldCodec {
    static void read(T& v, const Json& j, ReadContext& ctx) { readRecord(typeid(T), &v, j, ctx); }
    static void copy(T& d, const T& s, CloneContext& c) {
        d = s;
        copyRecordRefs(typeid(T), &d, &s, c);
    }
};

template <>
struct FieldCodec<bool> {
    static void read(bool& v, const Json& j, ReadContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else if (j.is_number_integer()) v = j.get<int64_t>() != 0;
        else ctx.error("expected true or false");
    }
    static void copy(bool& d, const bool& s, CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void read(T& v, const Json& j, ReadContext& ctx) {
        if (j.is_number_integer()) {
            if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8) {
                if (j.is_number_unsigned()) { v = j.get<uint64_t>(); return; }
            }
            int64_t x = j.get<int64_t>();
            if constexpr (sizeof(T) < 8 || std::is_signed_v<T>) {
                if (x < int64_t(std::numeric_limits<T>::min()) ||
                    (sizeof(T) < 8 && x > int64_t(std::numeric_limits<T>::max()))) {
                    ctx.error("number out of range");
                    return;
                }
            } else if (x < 0) {
                ctx.error("number out of range");
                return;
            }
            v = T(x);
        } else if (j.is_number_float()) {
            double d = j.get<double>();
            if (std::floor(d) != d || d < double(std::numeric_limits<T>::min()) || d > double(std::numeric_limits<T>::max()))
                ctx.error("expected a whole number");
            else v = T(d);
        } else {
            ctx.error("expected a number");
        }
    }
    static void copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void read(T& v, const Json& j, ReadContext& ctx) {
        if (j.is_number()) v = T(j.get<double>());
        else if (j.is_string()) {
            // non-finite values, which JSON cannot spell as numbers
            auto s = j.get<std::string>();
            if (s == "Infinity") v = std::numeric_limits<T>::infinity();
            else if (s == "-Infinity") v = -std::numeric_limits<T>::infinity();
            else if (s == "NaN") v = std::numeric_limits<T>::quiet_NaN();
            else ctx.error("expected a number");
        } else ctx.error("expected a number");
    }
    static void copy(T& d, const T& s, CloneContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static void read(std::string& v, const Json& j, ReadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else if (j.is_null()) v.clear();
        else ctx.error("expected a text");
    }
    static void copy(std::string& d, const std::string& s, CloneContext&) { d = s; }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void read(E& v, const Json& j, ReadContext& ctx) {
        using U = std::underlying_type_t<E>;
        if (j.is_number_integer()) {
            v = E(U(j.get<int64_t>()));
            return;
        }
        if constexpr (isEngineEnum<E>) {
            if (j.is_string()) {
                auto s = j.get<std::string>();
                if (auto e = enumTryParse<E>(s)) { v = *e; return; }
                // flag sets are written "A, B"
                U acc = 0;
                size_t pos = 0;
                bool ok = !s.empty();
                while (ok && pos <= s.size()) {
                    size_t comma = s.find(',', pos);
                    std::string part = s.substr(pos, comma == std::string::npos ? std::string::npos : comma - pos);
                    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
                    while (!part.empty() && part.back() == ' ') part.pop_back();
                    auto e = enumTryParse<E>(part);
                    if (!e) ok = false;
                    else acc = U(acc | U(*e));
                    if (comma == std::string::npos) break;
                    pos = comma + 1;
                }
                if (ok) { v = E(acc); return; }
                ctx.error("'" + s + "' is not a member of the enumeration");
                return;
            }
        }
        ctx.error("expected an enumeration member");
    }
    static void copy(E& d, const E& s, CloneContext&) { d = s; }
};

namespace detail {
// Positions, sizes and the like drive the world: each part a finite float within the world's reach.
inline constexpr float kWorldReach = 1.0e6f;
inline bool withinReach(const Json& j, float& out, ReadContext& ctx) {
    const double d = j.get<double>();
    if (!(d >= -double(kWorldReach) && d <= double(kWorldReach))) {
        ctx.error("expected a number between -1000000 and 1000000");
        return false;
    }
    out = float(d);
    return true;
}
inline bool readFloats(const Json& j, float* out, size_t n, const char* const* names, ReadContext& ctx, size_t minCount) {
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > n) { ctx.error("expected " + std::to_string(minCount) + " to " + std::to_string(n) + " numbers"); return false; }
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) { ctx.error("expected numbers"); return false; }
            ReadContext::Scope at(ctx, "[" + std::to_string(i) + "]");
            if (!withinReach(j[i], out[i], ctx)) return false;
        }
        return true;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            size_t k = 0;
            while (k < n && it.key() != names[k]) ++k;
            if (k == n || !it.value().is_number()) { ctx.error("unexpected member '" + it.key() + "'"); return false; }
            ReadContext::Scope at(ctx, it.key());
            if (!withinReach(it.value(), out[k], ctx)) return false;
        }
        return true;
    }
    ctx.error("expected an array of numbers");
    return false;
}
} // namespace detail

template <>
struct FieldCodec<Vector2> {
    static void read(Vector2& v, const Json& j, ReadContext& ctx) {
        static const char* const names[] = {"x", "y"};
        float f[2] = {v.x, v.y};
        if (detail::readFloats(j, f, 2, names, ctx, 2)) v = Vector2(f[0], f[1]);
    }
    static void copy(Vector2& d, const Vector2& s, CloneContext&) { d = s; }
};
template <>
struct FieldCodec<Vector3> {
    static void read(Vector3& v, const Json& j, ReadContext& ctx) {
        static const char* const names[] = {"x", "y", "z"};
        float f[3] = {v.x, v.y, v.z};
        if (detail::readFloats(j, f, 3, names, ctx, 3)) v = Vector3(f[0], f[1], f[2]);
    }
    static void copy(Vector3& d, const Vector3& s, CloneContext&) { d = s; }
};
template <>
struct FieldCodec<Vector4> {
    static void read(Vector4& v, const Json& j, ReadContext& ctx) {
        static const char* const names[] = {"x", "y", "z", "w"};
        float f[4] = {v.x, v.y, v.z, v.w};
        if (detail::readFloats(j, f, 4, names, ctx, 4)) v = Vector4(f[0], f[1], f[2], f[3]);
    }
    static void copy(Vector4& d, const Vector4& s, CloneContext&) { d = s; }
};
// Rotations are authored as Euler angles in degrees [x, y, z], or as {"x","y","z","w"}.
template <>
struct FieldCodec<Quaternion> {
    static void read(Quaternion& v, const Json& j, ReadContext& ctx) {
        if (j.is_array()) {
            static const char* const names[] = {"x", "y", "z"};
            float f[3] = {0, 0, 0};
            if (detail::readFloats(j, f, 3, names, ctx, 3)) v = Quaternion::Euler(f[0], f[1], f[2]);
            return;
        }
        static const char* const names[] = {"x", "y", "z", "w"};
        float f[4] = {0, 0, 0, 1};
        if (detail::readFloats(j, f, 4, names, ctx, 4)) v = Quaternion(f[0], f[1], f[2], f[3]);
    }
    static void copy(Quaternion& d, const Quaternion& s, CloneContext&) { d = s; }
};
// Colours: [r, g, b] or [r, g, b, a] in 0..1, {"r","g","b","a"}, or an html text "#RRGGBB(AA)".
template <>
struct FieldCodec<Color> {
    static void read(Color& v, const Json& j, ReadContext& ctx) {
        if (j.is_string()) {
            Color c;
            if (ColorUtility::tryParseHtmlString(j.get<std::string>(), c)) v = c;
            else ctx.error("'" + j.get<std::string>() + "' is not a colour");
            return;
        }
        static const char* const names[] = {"r", "g", "b", "a"};
        float f[4] = {v.r, v.g, v.b, 1.0f};
        if (detail::readFloats(j, f, 4, names, ctx, 3)) v = Color(f[0], f[1], f[2], f[3]);
    }
    static void copy(Color& d, const Color& s, CloneContext&) { d = s; }
};
template <>
struct FieldCodec<Rect> {
    static void read(Rect& v, const Json& j, ReadContext& ctx) {
        static const char* const names[] = {"x", "y", "width", "height"};
        float f[4] = {v.x, v.y, v.width, v.height};
        if (detail::readFloats(j, f, 4, names, ctx, 4)) v = Rect(f[0], f[1], f[2], f[3]);
    }
    static void copy(Rect& d, const Rect& s, CloneContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(std::vector<T>& v, const Json& j, ReadContext& ctx) {
        if (j.is_null()) { v.clear(); return; }
        if (!j.is_array()) { ctx.error("expected an array"); return; }
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<T>::read(v[i], j[i], ctx);
        }
    }
    static void copy(std::vector<T>& d, const std::vector<T>& s, CloneContext& c) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::copy(d[i], s[i], c);
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static void read(std::array<T, N>& v, const Json& j, ReadContext& ctx) {
        if (!j.is_array() || j.size() > N) { ctx.error("expected an array of at most " + std::to_string(N)); return; }
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<T>::read(v[i], j[i], ctx);
        }
    }
    static void copy(std::array<T, N>& d, const std::array<T, N>& s, CloneContext& c) {
        for (size_t i = 0; i < N; ++i) FieldCodec<T>::copy(d[i], s[i], c);
    }
};

template <class T>
struct FieldCodec<std::map<std::string, T>> {
    static void read(std::map<std::string, T>& v, const Json& j, ReadContext& ctx) {
        if (!j.is_object()) { ctx.error("expected an object"); return; }
        v.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            ReadContext::Scope s(ctx, it.key());
            FieldCodec<T>::read(v[it.key()], it.value(), ctx);
        }
    }
    static void copy(std::map<std::string, T>& d, const std::map<std::string, T>& s, CloneContext& c) {
        d.clear();
        for (auto& [k, x] : s) FieldCodec<T>::copy(d[k], x, c);
    }
};

// References to objects: {"$ref": "Body/Wheel", "component": "Rigidbody"} inside the same
// template or scene, or {"$asset": "Prefabs/..."} for the root of a template (kept loaded).
template <class T>
struct FieldCodec<Ref<T>> {
    static void read(Ref<T>& v, const Json& j, ReadContext& ctx) {
        if (j.is_null()) { v.reset(); return; }
        if (!j.is_object()) { ctx.error("expected {\"$ref\": path} or null"); return; }
        GameObject* go = nullptr;
        if (j.contains("$asset") && j["$asset"].is_string()) {
            auto t = loadTemplateForField(j["$asset"].get<std::string>(), ctx);
            if (!t) { v.reset(); return; }  // a missing resource reads as none
            go = t.get();
        } else if (j.contains("$ref")) {
            if (!ctx.resolveObject) { ctx.error("a reference is not allowed here"); return; }
            go = ctx.resolveObject(j["$ref"]);
            if (!go) { ctx.error("no object at " + j["$ref"].dump()); return; }
        } else {
            ctx.error("expected {\"$ref\": path} or {\"$asset\": path}");
            return;
        }
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
            v = go;
        } else {
            T* target = nullptr;
            if (j.contains("component") && j["component"].is_string()) {
                target = dynamic_cast<T*>(go->getComponentByTypeName(j["component"].get<std::string>()));
            } else {
                target = go->getComponent<T>();
            }
            if (!target) { ctx.error("the object at " + (j.contains("$ref") ? j["$ref"].dump() : j["$asset"].dump()) + " has no such component"); return; }
            v = target;
        }
    }
    static void copy(Ref<T>& d, const Ref<T>& s, CloneContext& c) {
        T* p = s.get();
        d = p ? static_cast<T*>(c.remap(p)) : nullptr;
    }
};

// Shared assets: {"$asset": "XFiles/Items/Foo"}; a template as std::shared_ptr<GameObject>;
// a registered record written inline.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void read(std::shared_ptr<T>& v, const Json& j, ReadContext& ctx) {
        if (j.is_null()) { v.reset(); return; }
        if (j.is_object() && j.contains("$asset")) {
            if (!j["$asset"].is_string()) { ctx.error("$asset must be a resource path"); return; }
            std::string path = j["$asset"].get<std::string>();
            if constexpr (std::is_same_v<T, GameObject>) {
                v = loadTemplateForField(path, ctx);
            } else if constexpr (std::is_base_of_v<Component, T>) {
                auto root = loadTemplateForField(path, ctx);
                T* c = root ? root->template getComponent<T>() : nullptr;
                if (root && !c) ctx.error("the template " + path + " has no such component");
                v = c ? std::shared_ptr<T>(root, c) : nullptr;
            } else if constexpr (std::is_base_of_v<Asset, T>) {
                auto a = loadAssetForField(path, typeid(T), ctx);
                v = std::dynamic_pointer_cast<T>(a);
                if (a && !v) ctx.error("the asset " + path + " is of another type");
            } else {
                ctx.error("this field cannot hold an asset");
            }
            return;
        }
        if constexpr (!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            auto rec = std::make_shared<T>();
            FieldCodec<T>::read(*rec, j, ctx);
            v = rec;
        } else {
            ctx.error("expected {\"$asset\": path} or null");
        }
    }
    static void copy(std::shared_ptr<T>& d, const std::shared_ptr<T>& s, CloneContext&) { d = s; }
};

} // namespace engine
