#include "game/ui/framework/FearMeter.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

float FearMeter::fill() const {
    const engine::Image* image = Image_FearMeter_Filled.get();
    return image ? image->fillAmount() : targetValue;
}

void FearMeter::SetFearMeterImageFillAndColor(float value, Gval::THEME) {
    targetValue = value;
    lerpFill = true;
    speed = value - fill() > 0.3f ? engine::Mathf::Clamp(value, 0.3f, 1.0f) : 0.3f;
}

void FearMeter::update() {
    if (!lerpFill) return;
    engine::Image* image = Image_FearMeter_Filled.get();
    if (!image || engine::Mathf::Approximately(image->fillAmount(), targetValue)) {
        lerpFill = false;
        return;
    }
    image->setFillAmount(engine::Mathf::MoveTowards(image->fillAmount(), targetValue, engine::Time::deltaTime() * speed));
}

void FearMeter::onDisable() {
    if (engine::Image* image = Image_FearMeter_Filled.get()) image->setFillAmount(targetValue);
    lerpFill = false;
}

ENGINE_REGISTER(FearMeter) {
    t.base<engine::Behaviour>();
    t.field("Image_FearMeter_Filled", &FearMeter::Image_FearMeter_Filled);
}
