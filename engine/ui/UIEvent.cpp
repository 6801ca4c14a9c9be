/*
 * Runs calls described by data: a target object, an optional component name, a method name and an
 * optional argument. readPersistentCalls builds the list from JSON and copyPersistentCalls carries
 * it over to a clone. PersistentCall::invoke looks up the method through the type registry, has
 * buildArg convert the authored or event argument, and then calls it. Failures at call time are
 * logged and returned as false, while failures in reading are reported to the ReadContext.
 */
#include "engine/ui/UIEvent.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Names the call for log messages, such as "Toggle.setIsOn on 'Mute'", without the prefix when no
// component is named.
std::string describe(const PersistentCall& c) {
    std::string who = c.target ? "'" + c.target->name() + "'" : std::string("a missing object");
    return (c.component.empty() ? std::string() : c.component + ".") + c.method + " on " + who;
}

bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The whole string must be used, so "12a" fails. The range test matters where long is wider
    // than int, and out is written only on success.
    if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
    out = int(v);
    return true;
}
bool parseFloat(const std::string& s, float& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (*end != '\0') return false;
    out = v;
    return true;
}

// The authored argument as the method's parameter; false with a reason when it does not fit.
bool buildArg(const PersistentCall& c, const MethodInfo& m, const MethodArg* eventArg, MethodArg& a, std::string& why) {
    // Set first, so the branches below only have to fill in the matching value.
    a.kind = m.param;
    if (m.param == MethodArg::Kind::None) return true;
    // With nothing authored, the event's own value is passed on if the kinds agree, as when a
    // slider's float goes to a float method. An int event value also widens to a float parameter,
    // but a float never narrows to an int.
    if (!c.hasArgument && !c.objectIsArgument) {
        if (eventArg && (eventArg->kind == m.param || (m.param == MethodArg::Kind::Float && eventArg->kind == MethodArg::Kind::Int))) {
            a = *eventArg;
            if (m.param == MethodArg::Kind::Float && eventArg->kind == MethodArg::Kind::Int) {
                a.kind = MethodArg::Kind::Float;
                a.floatValue = float(eventArg->intValue);
            }
            return true;
        }
        // An object parameter may be left unauthored and then receives null.
        if (m.param == MethodArg::Kind::Object) {
            a.objectValue = nullptr;
            return true;
        }
        why = "the method takes an argument and none is authored";
        return false;
    }
    const nlohmann::json& j = c.argument;
    // A case that breaks out ends in the general message after the switch; those with a more exact
    // reason set why and return.
    switch (m.param) {
        case MethodArg::Kind::Int:
            if (j.is_number_integer()) {
                int64_t v = j.get<int64_t>();
                // Tested in 64 bits, before the narrowing could change the value.
                if (v < INT32_MIN || v > INT32_MAX) break;
                a.intValue = int(v);
                return true;
            }
            if (j.is_number_float()) {
                double d = j.get<double>();
                // A float is accepted only when it is whole: 3.0 becomes 3, while 3.5 is refused.
                if (std::floor(d) != d || std::fabs(d) > 2147483647.0) break;
                a.intValue = int(d);
                return true;
            }
            if (j.is_boolean()) {
                a.intValue = j.get<bool>() ? 1 : 0;
                return true;
            }
            if (j.is_string()) {
                std::string s = j.get<std::string>();
                // Enumeration names are tried first, then plain digits, so a string such as "2"
                // can still give the number.
                if (m.enumParse)
                    if (auto e = m.enumParse(s)) {
                        a.intValue = *e;
                        return true;
                    }
                if (parseInt(s, a.intValue)) return true;
                why = "'" + s + "' is not " + (m.enumParse ? "a member of the parameter's enumeration" : "a whole number");
                return false;
            }
            break;
        case MethodArg::Kind::Float:
            if (j.is_number()) {
                a.floatValue = j.get<float>();
                return true;
            }
            if (j.is_string() && parseFloat(j.get<std::string>(), a.floatValue)) return true;
            break;
        case MethodArg::Kind::Bool:
            if (j.is_boolean()) {
                a.boolValue = j.get<bool>();
                return true;
            }
            // Integers count as true unless zero; fractions and strings are refused.
            if (j.is_number_integer()) {
                a.boolValue = j.get<int64_t>() != 0;
                return true;
            }
            break;
        case MethodArg::Kind::String:
            if (j.is_string()) {
                a.stringValue = j.get<std::string>();
                return true;
            }
            // Uses the JSON spelling, so 5 becomes "5" and true becomes "true".
            if (j.is_number() || j.is_boolean()) {
                a.stringValue = j.dump();
                return true;
            }
            break;
        case MethodArg::Kind::Object: {
            // Only a reference can fill an object parameter; plain JSON values are refused.
            if (!c.objectIsArgument) break;
            Object* o = c.objectArgument.get();
            // A reference that is empty now is passed as null rather than treated as an error.
            if (!o) {
                a.objectValue = nullptr;
                return true;
            }
            // Without an acceptsObject test, any object is taken as it is.
            if (!m.acceptsObject || m.acceptsObject(o)) {
                a.objectValue = o;
                return true;
            }
            // An object given for a component parameter: its transform, else a fitting component.
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                // The first component in the object's list that passes the test wins.
                for (auto& comp : go->components())
                    if (m.acceptsObject(comp.get())) {
                        a.objectValue = comp.get();
                        return true;
                    }
            }
            why = "the referenced object does not fit the parameter";
            return false;
        }
        case MethodArg::Kind::None: return true;
    }
    why = "the argument " + (c.objectIsArgument ? std::string("reference") : j.dump()) + " does not fit the parameter";
    return false;
}

} // namespace

// Resolves the target, component and method anew on each call, so changes to the object's
// components take effect at once. Returns true only when the method was called.
bool PersistentCall::invoke(const MethodArg* eventArg) const {
    GameObject* go = target.get();
    if (!go) {
        Log::error("UI event: cannot call " + describe(*this) + ": the target is gone or was never set");
        return false;
    }
    Component* comp = nullptr;
    const MethodInfo* m = nullptr;
    // A named component limits the search to that one; otherwise the first component whose type
    // has the method is used.
    if (!component.empty()) {
        comp = go->getComponentByTypeName(component);
        if (!comp) {
            Log::error("UI event: cannot call " + describe(*this) + ": the object has no " + component);
            return false;
        }
        const TypeInfo* ti = TypeRegistry::instance().typeOf(*comp);
        m = ti ? ti->findMethod(method) : nullptr;
    } else {
        for (auto& c : go->components()) {
            const TypeInfo* ti = TypeRegistry::instance().typeOf(*c);
            // m is assigned inside the condition and comp only on a match, so both are set
            // together, and m stays null when no component has the method.
            if (ti && (m = ti->findMethod(method))) {
                comp = c.get();
                break;
            }
        }
    }
    if (!m) {
        Log::error("UI event: cannot call " + describe(*this) + ": no callable method of that name");
        return false;
    }
    MethodArg a;
    std::string why;
    if (!buildArg(*this, *m, eventArg, a, why)) {
        Log::error("UI event: cannot call " + describe(*this) + ": " + why);
        return false;
    }
    // callMethod can still refuse the converted argument, so its result is checked too.
    if (!callMethod(*comp, *m, a)) {
        Log::error("UI event: cannot call " + describe(*this) + ": the argument does not fit the parameter");
        return false;
    }
    return true;
}

namespace detail {

// Null empties the list, and a value of the wrong shape leaves the old list untouched. Otherwise a
// new list is built and replaces the old one at the end; a bad entry is reported and left out
// while the others are kept.
void readPersistentCalls(std::vector<PersistentCall>& calls, const Json& j, ReadContext& ctx) {
    if (j.is_null()) {
        calls.clear();
        return;
    }
    if (!j.is_object() || !j.contains("calls") || !j["calls"].is_array()) {
        ctx.error("expected {\"calls\": [...]}");
        return;
    }
    std::vector<PersistentCall> out;
    const Json& list = j["calls"];
    for (size_t i = 0; i < list.size(); ++i) {
        // This scope and the one per key below let an error be placed at its entry and member.
        ReadContext::Scope scope(ctx, "calls[" + std::to_string(i) + "]");
        const Json& c = list[i];
        if (!c.is_object()) {
            ctx.error("expected a call object");
            continue;
        }
        PersistentCall call;
        bool ok = true;
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            ReadContext::Scope s(ctx, key);
            if (key == "target") {
                // The codec's result is not returned here, so a rise in the error count is what
                // marks the call as bad.
                int before = ctx.errors;
                FieldCodec<Ref<GameObject>>::read(call.target, v, ctx);
                if (ctx.errors != before) ok = false;
            } else if (key == "component") {
                if (v.is_string()) call.component = v.get<std::string>();
                else { ctx.error("expected a type name"); ok = false; }
            } else if (key == "method") {
                if (v.is_string() && !v.get<std::string>().empty()) call.method = v.get<std::string>();
                else { ctx.error("expected a method name"); ok = false; }
            } else if (key == "argument") {
                // An object stands for a reference; a "component" member inside it selects a
                // component reference instead of a game object.
                if (v.is_object()) {
                    int before = ctx.errors;
                    if (v.contains("component")) {
                        Ref<Component> r;
                        FieldCodec<Ref<Component>>::read(r, v, ctx);
                        call.objectArgument = r.get();
                    } else {
                        Ref<GameObject> r;
                        FieldCodec<Ref<GameObject>>::read(r, v, ctx);
                        call.objectArgument = r.get();
                    }
                    if (ctx.errors != before) ok = false;
                    // Set even when the reference is empty, so buildArg passes null and does not
                    // fall back to the event's value.
                    call.objectIsArgument = true;
                } else if (v.is_null() || v.is_array()) {
                    ctx.error("expected a number, text, true/false or {\"$ref\": path}");
                    ok = false;
                } else {
                    call.argument = v;
                    call.hasArgument = true;
                }
            } else if (!key.empty() && key[0] == '#') {
                // Members whose name starts with '#' are skipped without an error.
                continue;
            } else {
                // One unknown key drops the whole call, so a misspelt member cannot leave a
                // half-configured call behind.
                ctx.error("unknown member of a call");
                ok = false;
            }
        }
        // Testing ok avoids a second error for a call that has already been reported.
        if (call.method.empty() && ok) {
            ctx.error("a call needs a \"method\"");
            ok = false;
        }
        if (ok) out.push_back(std::move(call));
    }
    calls = std::move(out);
}

// The plain assignment copies names and values and sizes the list. The loop then replaces both
// object references through the clone context, since the assignment leaves them as they are in the
// source.
void copyPersistentCalls(std::vector<PersistentCall>& d, const std::vector<PersistentCall>& s, CloneContext& ctx) {
    d = s;
    for (size_t i = 0; i < s.size(); ++i) {
        FieldCodec<Ref<GameObject>>::copy(d[i].target, s[i].target, ctx);
        Object* o = s[i].objectArgument.get();
        d[i].objectArgument = o ? ctx.remap(o) : nullptr;
    }
}

} // namespace detail

} // namespace engine
