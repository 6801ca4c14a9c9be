#pragma once
// Runs fire-and-forget animations of scene objects: moves to a point (straight or wobbling),
// fades and scales. Every frame each running action takes its step; a finished action runs its
// completion and clean-up steps (by default the clean-up destroys the animated object) and goes to
// the pool of its type, from which later requests take it again instead of allocating.
//
// The add_ operations return the running action, owned by this animator: callers may hook their
// callbacks and data into it at once. The pointer stays valid while the animator lives, but once
// the action is finished it may be handed out again for another animation. A reused action starts
// with no callbacks and no data of its previous use.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/base/ActionBase.h"
#include "game/base/ActionFade.h"
#include "game/base/ActionMoveToPosLinear.h"
#include "game/base/ActionMoveToPosWobbleCircular.h"
#include "game/base/ActionMoveToPosWobbleSideways.h"
#include "game/base/ActionScale.h"

class ObjectAnimator : public engine::Behaviour {
public:
    ObjectAnimator();
    ~ObjectAnimator() override;

    std::vector<std::unique_ptr<ActionBase>> listActions;  // the running actions
    int32_t numActions = 0;
    std::vector<std::unique_ptr<ActionMoveToPosLinear>> pool_moveToPosLinear;
    std::vector<std::unique_ptr<ActionMoveToPosWobbleSideways>> pool_moveToPosWobbleSideways;
    std::vector<std::unique_ptr<ActionMoveToPosWobbleCircular>> pool_moveToPosWobbleCircular;
    std::vector<std::unique_ptr<ActionFade>> pool_fade;
    std::vector<std::unique_ptr<ActionScale>> pool_scale;

    // Starts running the action (null is ignored).
    void add(std::unique_ptr<ActionBase> action);

    ActionMoveToPosLinear* add_moveToPosLinear(engine::Transform* target, engine::Vector3 endPos, float velocity);
    ActionMoveToPosWobbleSideways* add_moveToPosWobbleSideways(engine::Transform* target, engine::Vector3 endPos,
                                                               float velocity, float wobbleFrequency,
                                                               float wobbleMagnitude);
    ActionMoveToPosWobbleCircular* add_moveToPosWobbleCircular(engine::Transform* target, engine::Vector3 endPos,
                                                               float velocity, float wobbleFrequency,
                                                               float wobbleMagnitude);
    ActionFade* add_fade(engine::Transform* target, float startOpacity, float endOpacity, float time);
    ActionScale* add_scale(engine::Transform* target, float startScale, float endScale, float time);

    // Keeps the action in the pool of its exact type; an action of any other type is dropped.
    void moveActionToPool(std::unique_ptr<ActionBase> action);

    void update() override;
};
