#pragma once
// An event with authored calls and run-time listeners. Invoking it runs the persistent calls in
// order, then the listeners in the order they were added.
//
// Content authors the calls:
//   {"calls": [{"target": {"$ref": "Path"}, "component": "TypeName", "method": "name",
//               "argument": 3}]}
// The method is one registered with t.method(...) on the component type (or a base); the
// argument is converted to the method's parameter: a number, text, true/false, an enum member
// name or number, or {"$ref": "Path"} (with "component" for a component; a transform
// parameter takes the object's transform). Without "component" the first component of the
// target that has the method is called. A call without "argument" to a method with a
// parameter passes the event's own value when it carries one of that kind (a toggle's bool, a
// slider's float, an input field's text). A call that cannot be made logs an error naming the
// target and method; the other calls still run.

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

struct PersistentCall {
    Ref<GameObject> target;
    std::string component;  // type name; empty: the first component with the method
    std::string method;
    bool hasArgument = false;
    nlohmann::json argument;    // the authored value (not for objects)
    Ref<Object> objectArgument;  // an object or component argument
    bool objectIsArgument = false;

    // Calls the method. eventArg is the event's own value (or null). False when it could not.
    bool invoke(const MethodArg* eventArg) const;
};

namespace detail {
template <class... Args>
const MethodArg* eventArgOf(MethodArg& store, const Args&... args) {
    if constexpr (sizeof...(Args) != 1) {
        return nullptr;
    } else {
        using A = std::decay_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        const auto& v = std::get<0>(std::tie(args...));
        if constexpr (std::is_same_v<A, bool>) {
            store.kind = MethodArg::Kind::Bool;
            store.boolValue = v;
        } else if constexpr (std::is_same_v<A, float> || std::is_same_v<A, double>) {
            store.kind = MethodArg::Kind::Float;
            store.floatValue = float(v);
        } else if constexpr (std::is_integral_v<A>) {
            store.kind = MethodArg::Kind::Int;
            store.intValue = int(v);
        } else if constexpr (std::is_same_v<A, std::string>) {
            store.kind = MethodArg::Kind::String;
            store.stringValue = v;
        } else {
            return nullptr;
        }
        return &store;
    }
}
} // namespace detail

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener l) {
        if (l) listeners_.push_back(std::move(l));
    }
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return int(listeners_.size()); }

    std::vector<PersistentCall>& persistentCalls() { return calls_; }
    const std::vector<PersistentCall>& persistentCalls() const { return calls_; }
    int persistentCallCount() const { return int(calls_.size()); }

    void invoke(Args... args) {
        MethodArg store;
        const MethodArg* eventArg = detail::eventArgOf(store, args...);
        auto calls = calls_;  // a call may change the event
        for (const PersistentCall& c : calls) c.invoke(eventArg);
        auto listeners = listeners_;
        for (auto& l : listeners) l(args...);
    }

private:
    std::vector<PersistentCall> calls_;
    std::vector<Listener> listeners_;
};

namespace detail {
void readPersistentCalls(std::vector<PersistentCall>& calls, const Json& j, ReadContext& ctx);
void copyPersistentCalls(std::vector<PersistentCall>& d, const std::vector<PersistentCall>& s, CloneContext& ctx);
} // namespace detail

template <class... Args>
struct FieldCodec<UIEvent<Args...>> {
    static void read(UIEvent<Args...>& v, const Json& j, ReadContext& ctx) {
        detail::readPersistentCalls(v.persistentCalls(), j, ctx);
    }
    static void copy(UIEvent<Args...>& d, const UIEvent<Args...>& s, CloneContext& ctx) {
        detail::copyPersistentCalls(d.persistentCalls(), s.persistentCalls(), ctx);
    }
};

} // namespace engine
