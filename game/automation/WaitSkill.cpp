/*
 * Registers the step's fields and runs its wait as a coroutine, on one of two clocks chosen by
 * Unscaled when the wait begins.
 */
#include "game/automation/WaitSkill.h"

#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(WaitSkill) {
    t.base<BaseSkill>();
    t.field("Duration", &WaitSkill::Duration);
    t.field("Unscaled", &WaitSkill::Unscaled);
}

bool WaitSkill::BlockExecution() const { return true; }

bool WaitSkill::IndentUI() const { return true; }

engine::Routine WaitSkill::DoExecution(Activation) {
    // Read once, so changing Duration during a wait has no effect on it.
    const float duration = Duration;
    if (!Unscaled) {
        co_await engine::waitSeconds(duration);
        co_return;
    }
    // frame time summed once per frame, so a zero duration ends at once
    float waited = 0;
    // With 0.4 s frames a duration of 1 ends after the third frame, at 1.2. A negative duration
    // ends at once too.
    while (waited < duration) {
        co_await engine::nextFrame();
        waited += engine::Time::unscaledDeltaTime();
    }
}
