/*
 * Swings one brightness value between 0 and 1 each frame and writes it to the materials of the
 * listed renderers, while blinkBoostEnabled is set.
 */
#include "game/run/actors/BlinkBoost.h"

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SkillActivation.h"

ENGINE_REGISTER(BlinkBoost) {
    t.base<engine::Behaviour>();
    t.field("boostRenderers", &BlinkBoost::boostRenderers);
    t.field("blinkingSpeed", &BlinkBoost::blinkingSpeed);
}

void BlinkBoost::update() {
    if (!blinkBoostEnabled) return;
    MainCharacterController* v = Gval::mainCharacterController.get();
    // The less duration is left, the faster the swing: 4 left gives 12 / 4 = 3 per second, 24 left
    // is raised to 1, and 1 left is held at 10. The test above 0 also keeps the division valid.
    if (v && v->activeSkillActivation && v->activeSkillActivation->currentDuration > 0)
        blinkingSpeed = engine::Mathf::Clamp(12 / v->activeSkillActivation->currentDuration, 1.0f, 10.0f);
    blinkingValue = engine::Mathf::MoveTowards(blinkingValue, blinkUp ? 1.0f : 0.0f, engine::Time::deltaTime() * blinkingSpeed);
    // The direction turns just short of either end, so the value goes back and forth without a
    // separate timer.
    if (blinkingValue > 0.99f) blinkUp = false;
    if (blinkingValue < 0.01f) blinkUp = true;
    const float b = blinkingValue;
    for (const auto& r : boostRenderers)
        if (engine::Renderer* renderer = r.get())
            if (auto m = renderer->material()) m->setColor("_Color", engine::Color(1, b, b, b));
}
