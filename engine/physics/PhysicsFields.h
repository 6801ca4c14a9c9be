#pragma once
// Registers an authored field that lives behind a getter and a setter, so that content and
// clones go through the setter (which tells the physics world).

#include <type_traits>

#include "engine/scene/TypeRegistry.h"

namespace engine::physics_detail {

template <class T, class C, class G, class S>
void property(TypeBuilder<T>& t, const char* name, G (C::*get)() const, void (C::*set)(S)) {
    using V = std::decay_t<G>;
    t.field(
        name,
        [get, set](T& obj, const Json& j, ReadContext& ctx) {
            V v = (obj.*get)();
            int before = ctx.errors;
            FieldCodec<V>::read(v, j, ctx);
            if (ctx.errors == before) (obj.*set)(v);
        },
        [get, set](T& dst, const T& src, CloneContext&) { (dst.*set)((src.*get)()); });
}

} // namespace engine::physics_detail
