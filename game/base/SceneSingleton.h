#pragma once
// Base of a behaviour that exists once per scene and ends with it:
//     class SettingsOptions : public SceneSingleton<SettingsOptions> { ... };
// The first one created registers itself in `instance`; one created while the registered one lives
// destroys its own root object. Destroying the registered one empties `instance`.
// A derived type registers with t.base<engine::Behaviour>(); a derived awake() or onDestroy() calls
// this one.

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    static inline engine::Ref<T> instance;

    void awake() override {
        if (instance) {
            engine::destroy(transform()->root()->gameObject());
            return;
        }
        instance = static_cast<T*>(this);
    }

    void onDestroy() override {
        // A rejected duplicate going away leaves the registered one in place.
        if (!instance || instance.get() == static_cast<T*>(this)) instance.reset();
    }
};
