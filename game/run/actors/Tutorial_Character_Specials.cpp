/*
 * Counts down in unscaled time, so it keeps running when the game's time scale is zero, and draws
 * a new wait after each trigger, even if there is no animator.
 */
#include "game/run/actors/Tutorial_Character_Specials.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"

void Tutorial_Character_Specials::update() {
    timer -= engine::Time::unscaledDeltaTime();
    if (timer >= 0) return;
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("air");
    timer = float(engine::Random::range(3, 9));  // whole seconds, 3 to 8
}

ENGINE_REGISTER(Tutorial_Character_Specials) {
    t.base<engine::Behaviour>();
    t.field("timer", &Tutorial_Character_Specials::timer);
}
