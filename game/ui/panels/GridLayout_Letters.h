#pragma once
// The HUD's row of the daily word: one cell per letter, the collected ones lit.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
class GridLayoutGroup;
}

class GridLayout_Letters : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Text_letter;       // the cell template
    engine::Ref<engine::GridLayoutGroup> GridLayout;   // receives the cells
    engine::Ref<engine::Animator> Anim;                // on the same object

    void awake() override;
    // Rebuilds the row: as many letters lit as the daily letters task counts (all once it is
    // completed or claimed); with callAnimator the row plays its "show" trigger.
    void ShowLettersWithProgress(bool callAnimator);
};
