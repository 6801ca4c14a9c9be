#pragma once
// Base of a behaviour that exists once for the whole application and survives scene loads:
//     class NativeShare : public PersistentSingleton<NativeShare> { ... };
// The first one created registers itself in `instance` and keeps its root object across scene loads;
// one created while the registered one lives destroys its own root object. `instance` reads empty
// once the registered component is gone, so the next one created takes its place.
// A derived type registers with t.base<engine::Behaviour>(); a derived awake() calls this one first.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

template <class T>
class PersistentSingleton : public engine::Behaviour {
public:
    static inline engine::Ref<T> instance;

    void awake() override {
        if (instance) {
            engine::destroy(transform()->root()->gameObject());
            return;
        }
        instance = static_cast<T*>(this);
        engine::dontDestroyOnLoad(gameObject());
    }
};
