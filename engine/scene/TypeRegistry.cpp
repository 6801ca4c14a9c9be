/*
 * Stores the registered types and serves lookups by name or type id, along with the work built on
 * them: walking base chains, calling methods by name, reading JSON into objects and copying
 * fields. Base links are resolved through the registry at each step, so a chain reflects what is
 * registered at that moment. A call on a GameObject finds the method per component, fits the
 * argument to the parameter and only then invokes it. Reading reports problems through ReadContext
 * and carries on with the next key.
 */
#include "engine/scene/TypeRegistry.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// The pointers do not own anything; types_ does. Its unique_ptrs keep each TypeInfo at a fixed
// address while the vector grows.
struct Index {
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
};
// Built on first use, because registrars in different source files run during static
// initialization in no fixed order. The same holds for instance() below.
Index& index() {
    static Index i;
    return i;
}
} // namespace

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry r;
    return r;
}

void TypeRegistry::add(std::unique_ptr<TypeInfo> info) {
    auto& idx = index();
    // A clash of either name or type rejects the whole entry: the first registration stays and the
    // new TypeInfo is destroyed on return.
    if (idx.byName.count(info->name) || idx.byType.count(info->type)) {
        Log::error("type '" + info->name + "' registered twice");
        return;
    }
    idx.byName[info->name] = info.get();
    idx.byType[info->type] = info.get();
    types_.push_back(std::move(info));
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto& idx = index();
    auto it = idx.byName.find(std::string(name));
    return it == idx.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto& idx = index();
    auto it = idx.byType.find(type);
    return it == idx.byType.end() ? nullptr : it->second;
}

// Matches the exact dynamic type. An object of an unregistered class derived from a registered one
// gives null, not the base's entry.
const TypeInfo* TypeRegistry::typeOf(const Object& obj) const { return find(std::type_index(typeid(obj))); }

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_) out.push_back(t.get());
    return out;
}

// Null ends a chain both when no base was named and when the named base is not registered.
const TypeInfo* TypeInfo::base() const {
    if (baseType == std::type_index(typeid(void))) return nullptr;
    return TypeRegistry::instance().find(baseType);
}

bool TypeInfo::isA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == other) return true;
    return false;
}

const std::vector<const FieldInfo*>& TypeInfo::allFields() const {
    // the kept list holds while the chain has as many fields, each level's storage unmoved
    size_t count = 0, levels = 0;
    // An unchanged first-field address shows that a level's vector has not reallocated, which
    // would leave the kept pointers dangling. The count catches a field added without
    // reallocation: with 2 base and 3 own fields, a sixth makes count 6 against 5 kept. The number
    // of levels catches a base registered later.
    bool same = true;
    for (const TypeInfo* t = this; t; t = t->base(), ++levels) {
        count += t->fields.size();
        const FieldInfo* first = t->fields.empty() ? nullptr : &t->fields.front();
        same = same && levels < allFieldsFirsts_.size() && allFieldsFirsts_[levels] == first;
    }
    if (same && levels == allFieldsFirsts_.size() && count == allFields_.size()) return allFields_;
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base()) chain.push_back(t);
    allFields_.clear();
    allFieldsFirsts_.clear();
    for (const TypeInfo* t : chain) allFieldsFirsts_.push_back(t->fields.empty() ? nullptr : &t->fields.front());
    // The chain runs from derived to base, so it is walked backwards. A name present on two levels
    // is listed twice, the derived one last.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (auto& f : (*it)->fields) allFields_.push_back(&f);
    return allFields_;
}

// The nearest type is searched first, so a derived field hides a base field of the same name.
const FieldInfo* TypeInfo::findField(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& f : t->fields)
            if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view n) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (auto& m : t->methods)
            if (m.name == n) return &m;
    return nullptr;
}

// With order(-10) on the base and none on the derived type the result is -10; order(0) on the
// derived type gives 0.
int TypeInfo::order() const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t->orderSet) return t->executionOrder;
    return 0;
}

namespace {
// Fits one value to its parameter: the kinds agree, or a whole number feeds a float.
bool fitArg(const MethodParam& p, MethodArg& a) {
    // An Int 3 for a float parameter becomes 3.0, but a Float is refused for an int parameter. The
    // argument is changed in place, so callers pass a copy.
    if (a.kind != p.kind) {
        if (!(p.kind == MethodArg::Kind::Float && a.kind == MethodArg::Kind::Int)) return false;
        a.kind = MethodArg::Kind::Float;
        a.floatValue = float(a.intValue);
    }
    return p.kind != MethodArg::Kind::Object || !p.acceptsObject || p.acceptsObject(a.objectValue);
}
} // namespace

bool callMethod(Object& target, const MethodInfo& method, const MethodArg& arg) {
    if (!method.invoke) return false;  // takes more than one argument
    // A method without parameters accepts any argument and ignores it.
    if (method.params.empty()) {
        method.invoke(&target, arg);
        return true;
    }
    MethodArg a = arg;
    if (!fitArg(method.params.front(), a)) return false;
    method.invoke(&target, a);
    return true;
}

bool callMethod(Object& target, const MethodInfo& method, const std::vector<MethodArg>& args) {
    if (!method.invokeList || args.size() != method.params.size()) return false;
    // All values are fitted before the call, so one misfit means the method does not run at all.
    std::vector<MethodArg> fitted = args;
    for (size_t i = 0; i < fitted.size(); ++i)
        if (!fitArg(method.params[i], fitted[i])) return false;
    method.invokeList(&target, fitted);
    return true;
}

int callMethod(GameObject& target, std::string_view name, const MethodArg& arg) {
    int calls = 0;
    // The pointers are gathered first, so a called method that adds a component does not disturb
    // this loop.
    std::vector<Component*> comps;
    for (auto& c : target.components()) comps.push_back(c.get());
    for (Component* c : comps) {
        const TypeInfo* ti = TypeRegistry::instance().typeOf(*c);
        if (!ti) continue;
        // With the default empty argument, only methods without parameters are called, since None
        // fits no parameter.
        if (const MethodInfo* m = ti->findMethod(name))
            if (callMethod(*c, *m, arg)) ++calls;
    }
    return calls;
}

// ---- reading ----

std::string ReadContext::fieldName() const {
    std::string s;
    for (auto& p : fieldPath) {
        // An index part takes no dot: "wheels", "[2]", "radius" give "wheels[2].radius".
        if (!s.empty() && !p.empty() && p.front() != '[') s += '.';
        s += p;
    }
    return s;
}

void ReadContext::error(const std::string& message) {
    ++errors;
    std::string where = file.empty() ? std::string("content") : file;
    std::string field = fieldName();
    Log::error(where + (field.empty() ? std::string() : ": field " + field) + ": " + message);
}

void readRecord(std::type_index type, void* obj, const Json& j, ReadContext& ctx) {
    const TypeInfo* ti = TypeRegistry::instance().find(type);
    if (!ti) {
        ctx.error(std::string("type ") + type.name() + " is not registered");
        return;
    }
    if (!j.is_object()) {
        ctx.error("expected an object of type " + ti->name);
        return;
    }
    // Only keys present in the JSON are read; other fields keep the value they had.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "$type" || (!key.empty() && key[0] == '#')) continue;
        const FieldInfo* f = ti->findField(key);
        // Opened before the null check, so that an unknown key is named in its own error.
        ReadContext::Scope scope(ctx, key);
        if (!f) {
            ctx.error("unknown field of " + ti->name);
            continue;
        }
        f->read(obj, it.value(), ctx);
    }
}

void copyRecordRefs(std::type_index type, void* dst, const void* src, CloneContext& ctx) {
    const TypeInfo* ti = TypeRegistry::instance().find(type);
    // An unregistered type leaves dst untouched and reports nothing, unlike readRecord.
    if (!ti) return;
    for (const FieldInfo* f : ti->allFields()) f->copy(dst, src, ctx);
}

} // namespace engine
