#pragma once
// The player's touch input during runs and in the menu.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class InputActions : public engine::Behaviour {
public:
    static inline engine::Ref<InputActions> instance;

    void awake() override;
    void onDestroy() override;
    // Told after every game-state change; it keeps nothing.
    void gameStateChanged() {}
};
