/*
 * Turns member and function pointers into the type-erased entries of a TypeInfo, so that reading
 * content, cloning and calling by name need not know the concrete type. The macro at the end
 * defines a static registrar, whose constructor makes the TypeInfo, runs the registration body on
 * a TypeBuilder over it and then hands it to the TypeRegistry. No field is read and no method
 * called at that point: the builder stores lambdas that cast the erased pointer back when they are
 * used. The parameter descriptions and the unpacking of arguments have to agree on the same kinds.
 */
#pragma once
// Registration of a type's fields, order and methods (see TypeRegistry.h).

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

namespace detail {
// Left undefined for other types, so a parameter of an unsupported type stops the build.
// Enumerations, pointers and string views do not get here, as paramOf handles them first.
template <class A>
struct MethodArgKind;
template <> struct MethodArgKind<int> { static constexpr auto kind = MethodArg::Kind::Int; };
template <> struct MethodArgKind<float> { static constexpr auto kind = MethodArg::Kind::Float; };
template <> struct MethodArgKind<bool> { static constexpr auto kind = MethodArg::Kind::Bool; };
template <> struct MethodArgKind<std::string> { static constexpr auto kind = MethodArg::Kind::String; };

// Chooses the value by the parameter type alone and does not look at a.kind, so the argument must
// have been fitted before. Decay lets const std::string& be served like std::string. A string view
// or string reference points into the argument, which has to live until the call returns.
template <class A>
A methodArgValue(const MethodArg& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, int>) return a.intValue;
    else if constexpr (std::is_same_v<D, float>) return a.floatValue;
    else if constexpr (std::is_same_v<D, bool>) return a.boolValue;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return a.stringValue;
    else if constexpr (std::is_enum_v<D>) return D(a.intValue);
    else if constexpr (std::is_pointer_v<D>) return dynamic_cast<D>(a.objectValue);
    else static_assert(sizeof(D) == 0, "unsupported method parameter");
}
} // namespace detail

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Fields receive an Object* (as void*) for object types and a T* for plain records.
    static T* self(void* p) {
        // The pointer goes back through Object* because the Object part of T may lie at another
        // address than T itself; a direct cast from void* would skip that adjustment.
        if constexpr (std::is_base_of_v<Object, T>) return static_cast<T*>(static_cast<Object*>(p));
        else return static_cast<T*>(p);
    }
    static const T* self(const void* p) { return self(const_cast<void*>(p)); }

    template <class B>
    TypeBuilder& base() {
        static_assert(std::is_base_of_v<B, T>);
        // Only the type id is kept and it is looked up on use, so the base may be registered after
        // the derived type.
        info_.baseType = typeid(B);
        return *this;
    }
    TypeBuilder& order(int executionOrder) {
        info_.executionOrder = executionOrder;
        // The separate flag lets an explicit order of 0 override the order of a base.
        info_.orderSet = true;
        return *this;
    }

    // C is the class that declares the member, which may be a base of T: for an x inherited from
    // B, &T::x has the type M B::*. M selects the codec.
    template <class M, class C>
    TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::move(name);
        f.read = [member](void* obj, const Json& j, ReadContext& ctx) {
            FieldCodec<M>::read(self(obj)->*member, j, ctx);
        };
        f.copy = [member](void* dst, const void* src, CloneContext& ctx) {
            FieldCodec<M>::copy(self(dst)->*member, self(src)->*member, ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A field with its own reader (for values kept behind a setter); cloned with copy.
    TypeBuilder& field(std::string name, std::function<void(T&, const Json&, ReadContext&)> read,
                       std::function<void(T&, const T&, CloneContext&)> copy) {
        // The setter-style reader gets a T& rather than a member, so it can go through the type's
        // own methods.
        FieldInfo f;
        f.name = std::move(name);
        f.read = [read](void* obj, const Json& j, ReadContext& ctx) { read(*self(obj), j, ctx); };
        f.copy = [copy](void* dst, const void* src, CloneContext& ctx) {
            copy(*self(dst), *self(src), ctx);
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A method of the type, called on one object: any number of parameters of the kinds above.
    template <class C, class... A>
    TypeBuilder& method(std::string name, void (C::*fn)(A...)) {
        return add<A...>(std::move(name), [fn](Object* target, const std::vector<MethodArg>& args) {
            // A target that is null or not a C makes the call do nothing.
            auto* t = dynamic_cast<C*>(target);
            if (!t) return;
            // Expands the indices next to the parameter types, so args[0] feeds the first
            // parameter, args[1] the second. The list must hold one entry per parameter.
            [&]<size_t... I>(std::index_sequence<I...>) {
                (t->*fn)(detail::methodArgValue<A>(args[I])...);
            }(std::index_sequence_for<A...>{});
        });
    }

    // A function of the type, bound as a method of it: a caller that found the method on an object
    // of the type calls the function, whatever object that is.
    template <class... A>
    TypeBuilder& method(std::string name, void (*fn)(A...)) {
        add<A...>(std::move(name), [fn](Object*, const std::vector<MethodArg>& args) {
            [&]<size_t... I>(std::index_sequence<I...>) {
                fn(detail::methodArgValue<A>(args[I])...);
            }(std::index_sequence_for<A...>{});
        });
        // add has just appended the entry, so back() is this method.
        info_.methods.back().isStatic = true;
        return *this;
    }

private:
    template <class A>
    static MethodParam paramOf() {
        using D = std::decay_t<A>;
        MethodParam p;
        if constexpr (std::is_enum_v<D>) {
            p.kind = MethodArg::Kind::Int;
            p.type = typeid(D);
            // Other enumerations keep an empty enumParse, so callers have to test it before use.
            if constexpr (isEngineEnum<D>) {
                p.enumParse = [](std::string_view s) -> std::optional<int> {
                    auto e = enumTryParse<D>(s);
                    if (!e) return std::nullopt;
                    return int(*e);
                };
            }
        } else if constexpr (std::is_pointer_v<D>) {
            p.kind = MethodArg::Kind::Object;
            p.type = typeid(std::remove_cv_t<std::remove_pointer_t<D>>);
            // Null fits every pointer parameter and reaches the method as null.
            p.acceptsObject = [](Object* o) { return o == nullptr || dynamic_cast<D>(o) != nullptr; };
        } else if constexpr (std::is_same_v<D, std::string_view>) {
            p.kind = MethodArg::Kind::String;
            p.type = typeid(std::string);
        } else {
            p.kind = detail::MethodArgKind<D>::kind;
            p.type = typeid(D);
        }
        return p;
    }

    template <class... A>
    TypeBuilder& add(std::string name, std::function<void(Object*, const std::vector<MethodArg>&)> call) {
        MethodInfo m;
        m.name = std::move(name);
        (m.params.push_back(paramOf<A>()), ...);
        if (m.params.size() == 1) {
            m.param = m.params[0].kind;
            m.enumParse = m.params[0].enumParse;
            m.acceptsObject = m.params[0].acceptsObject;
        }
        if (m.params.size() <= 1) {
            // the one-argument form, for animation events and persistent calls
            m.invoke = [call, n = m.params.size()](Object* target, const MethodArg& a) {
                std::vector<MethodArg> args;
                if (n == 1) args.push_back(a);
                call(target, args);
            };
        }
        m.invokeList = std::move(call);
        info_.methods.push_back(std::move(m));
        return *this;
    }

    TypeInfo& info_;
};

template <class T>
struct TypeRegistrar {
    TypeRegistrar(const char* name, void (*fn)(TypeBuilder<T>&)) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = typeid(T);
        if constexpr (std::is_base_of_v<Object, T>) {
            info->fromObject = [](Object* o) -> void* { return dynamic_cast<T*>(o); };
        }
        // At most one factory is set. An abstract type, or one without a default constructor, gets
        // none but still registers its fields and methods; as isComponent() tests addComponent, it
        // is false for an abstract component.
        if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info->addComponent = [](GameObject& go) -> Component* { return go.addComponent<T>(); };
        } else if constexpr (std::is_base_of_v<Asset, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info->createAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
        } else if constexpr (!std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            // The shared_ptr<void> remembers how to destroy a T, so the record is destroyed
            // properly without its type being known.
            info->createRecord = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        }
        TypeBuilder<T> b(*info);
        // The body has to run before the move below, because b refers to *info.
        if (fn) fn(b);
        TypeRegistry::instance().add(std::move(info));
    }
};

} // namespace engine

#define ENGINE_CAT_(a, b) a##b
#define ENGINE_CAT(a, b) ENGINE_CAT_(a, b)

// Registers T under its own name.
#define ENGINE_REGISTER(T) ENGINE_REGISTER_AS(T, #T)

// Registers T under the given name (nested types: ENGINE_REGISTER_AS(Main::GamePlayData,
// "Main::GamePlayData")).
#define ENGINE_REGISTER_AS(T, NAME)                                                                           \
    static void ENGINE_CAT(engineRegister_, __LINE__)(::engine::TypeBuilder<T> & t);                          \
    static const ::engine::TypeRegistrar<T> ENGINE_CAT(engineRegistrar_, __LINE__)(NAME, &ENGINE_CAT(engineRegister_, __LINE__)); \
    static void ENGINE_CAT(engineRegister_, __LINE__)([[maybe_unused]] ::engine::TypeBuilder<T> & t)
