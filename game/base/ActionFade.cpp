/*
 * Fades by writing one alpha value to the renderer's materials each frame until the end opacity is
 * reached. reset collects those materials once, so the steps work on that list and don't ask the
 * renderer again. The target is checked at each use because the object can vanish during the fade.
 */
#include "game/base/ActionFade.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

ActionFade::ActionFade(engine::Transform* target, float startOpacity, float endOpacity, float time) {
    // resetBase clears the shared flags and callbacks, which reset leaves alone, so reuse needs
    // both calls.
    resetBase();
    reset(target, startOpacity, endOpacity, time);
}

void ActionFade::reset(engine::Transform* target_, float startOpacity_, float endOpacity_, float time_) {
    target = target_;
    startOpacity = startOpacity_;
    endOpacity = endOpacity_;
    // Keeps timePassed / time from dividing by zero. A negative time passes through and ends the
    // fade on its first step.
    time = (time_ == 0.0f || std::isnan(time_)) ? 0.001f : time_;
    timePassed = 0;
    materials.clear();
    engine::Renderer* renderer = target_ ? target_->gameObject()->getComponent<engine::Renderer>() : nullptr;
    if (renderer) materials = renderer->materials();
    numMaterials = int32_t(materials.size());
}

void ActionFade::defaultAction() {
    if (!target) {  // the object is gone: nothing left to fade
        finish();
        return;
    }
    timePassed += engine::Time::deltaTime();
    float opacity = engine::Mathf::Lerp(startOpacity, endOpacity, timePassed / time);
    // At the end the interpolation can miss endOpacity by a rounding step; the fade still ends.
    if (timePassed >= time) opacity = endOpacity;
    static const int colorId = engine::Shader::propertyToID("_Color");
    for (const auto& m : materials) {
        // A material without the colour property is left as it is; the fade still runs its course.
        if (!m || !m->hasProperty(colorId)) continue;
        engine::Color c = m->getColor(colorId);
        c.a = opacity;
        m->setColor(colorId, c);
    }
    // Exact comparison works because the opacity is set to endOpacity itself once the time is up.
    if (opacity == endOpacity) finish();
}

void ActionFade::defaultDone() {}

void ActionFade::defaultClean() {
    if (engine::Transform* t = target.get()) engine::destroy(t->gameObject());
}
