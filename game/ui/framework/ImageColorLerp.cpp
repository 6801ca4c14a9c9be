#include "game/ui/framework/ImageColorLerp.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

void ImageColorLerp::awake() {
    if (!ImageComponent) ImageComponent = gameObject()->getComponent<engine::Image>();
    if (engine::Image* image = ImageComponent.get()) image->setColor(StartColor);
}

void ImageColorLerp::update() {
    engine::Image* image = ImageComponent.get();
    if (!lerpColor || !image) return;
    image->setColor(engine::Color::Lerp(image->color(), EndColor, engine::Time::deltaTime() * 5));
    const engine::Color c = image->color();
    // the one approximate-equality rule, channel by channel
    using engine::Mathf;
    if (Mathf::Approximately(c.r, EndColor.r) && Mathf::Approximately(c.g, EndColor.g) &&
        Mathf::Approximately(c.b, EndColor.b) && Mathf::Approximately(c.a, EndColor.a))
        lerpColor = false;
}

ENGINE_REGISTER(ImageColorLerp) {
    t.base<engine::Behaviour>();
    t.field("StartColor", &ImageColorLerp::StartColor);
    t.field("EndColor", &ImageColorLerp::EndColor);
    t.field("ImageComponent", &ImageColorLerp::ImageComponent);
}
