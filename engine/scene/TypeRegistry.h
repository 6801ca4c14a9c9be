#pragma once
// The type registry: per component, asset or record type its name, its authored fields (read
// from content and copied when an object is cloned), its execution order and its callable
// methods (used by buttons and animation events that call a method by name).
//
// One registration per type, in its .cpp:
//
//   ENGINE_REGISTER(Spinner) {
//       t.base<engine::Behaviour>().order(-10);
//       t.field("speed", &Spinner::speed);
//       t.method("reverse", &Spinner::reverse);
//   }

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"

namespace engine {

class Object;
class Component;
class GameObject;
class Asset;
struct ReadContext;
struct CloneContext;

using Json = nlohmann::json;

struct FieldInfo {
    std::string name;
    // Reads the authored value into the object (void* points at the registered type).
    std::function<void(void* obj, const Json& value, ReadContext& ctx)> read;
    // Copies the field from src to dst, remapping references inside a cloned hierarchy.
    std::function<void(void* dst, const void* src, CloneContext& ctx)> copy;
};

// The argument of a method called by name.
struct MethodArg {
    enum class Kind { None, Int, Float, Bool, String, Object } kind = Kind::None;
    int intValue = 0;
    float floatValue = 0;
    bool boolValue = false;
    std::string stringValue;
    Object* objectValue = nullptr;
};

// One parameter of a method called by name.
struct MethodParam {
    MethodArg::Kind kind = MethodArg::Kind::None;
    // The parameter's own type (for object parameters the type pointed at): lets a caller tell one
    // enumeration from another, or a Transform from any other object.
    std::type_index type = typeid(void);
    // Enumerations: reads a member name into its value.
    std::function<std::optional<int>(std::string_view)> enumParse;
    // Object parameters: whether an object is of the parameter's type (null always fits).
    std::function<bool(Object*)> acceptsObject;
};

struct MethodInfo {
    std::string name;
    // Every parameter, in order.
    std::vector<MethodParam> params;
    // The sole parameter of a method with at most one (None: no parameter, or more than one).
    MethodArg::Kind param = MethodArg::Kind::None;
    std::function<std::optional<int>(std::string_view)> enumParse;
    std::function<bool(Object*)> acceptsObject;
    // A function of the type rather than of one object: it is called on the object all the same.
    bool isStatic = false;
    // Calls a method of at most one parameter; empty for methods that take more.
    std::function<void(Object* target, const MethodArg& arg)> invoke;
    // Calls the method with one value per parameter (the caller checked kinds and count).
    std::function<void(Object* target, const std::vector<MethodArg>& args)> invokeList;
};

class TypeInfo {
public:
    std::string name;
    std::type_index type = typeid(void);
    std::type_index baseType = typeid(void);
    int executionOrder = 0;
    bool orderSet = false;
    // Components: create and attach an instance. Assets and records: create an instance.
    std::function<Component*(GameObject&)> addComponent;
    std::function<std::shared_ptr<Asset>()> createAsset;
    std::function<std::shared_ptr<void>()> createRecord;
    // Converts a pointer to the registered type into a pointer to the given base (void* is
    // not enough for multiple inheritance).
    std::function<void*(Object*)> fromObject;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const TypeInfo* base() const;
    bool isA(const TypeInfo* other) const;
    bool isComponent() const { return bool(addComponent); }
    bool isAsset() const { return bool(createAsset); }
    // Fields of the type and all its bases, bases first. Worked out once and kept (made again
    // should a field join the type or a base later), so that a clone lists nothing.
    const std::vector<const FieldInfo*>& allFields() const;
    const FieldInfo* findField(std::string_view name) const;
    // A method of the type or a base.
    const MethodInfo* findMethod(std::string_view name) const;
    int order() const;  // own order, else the nearest base's

private:
    mutable std::vector<const FieldInfo*> allFields_;
    mutable std::vector<const FieldInfo*> allFieldsFirsts_;  // each level's first field when kept
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    void add(std::unique_ptr<TypeInfo> info);
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    template <class T>
    const TypeInfo* of() const { return find(std::type_index(typeid(T))); }
    // The registered type of an object (its dynamic type), or null.
    const TypeInfo* typeOf(const Object& obj) const;
    std::vector<const TypeInfo*> all() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

// Calls a method by name on every component of the object that has it. Returns how many.
int callMethod(GameObject& target, std::string_view method, const MethodArg& arg = {});
// Calls a registered method on one object (a component or game object). False when the type
// has no such method or the argument does not fit.
bool callMethod(Object& target, const MethodInfo& method, const MethodArg& arg);
// Calls a registered method with one argument per parameter. False when the count or a kind does
// not fit (a whole number may feed a float parameter) or an object is not of its parameter's type.
bool callMethod(Object& target, const MethodInfo& method, const std::vector<MethodArg>& args);

} // namespace engine

#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeBuilder.h"
