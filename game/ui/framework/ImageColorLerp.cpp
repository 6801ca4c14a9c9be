/*
 * Sets an image's start colour on waking, then blends it each frame towards the end colour and
 * stops when near enough.
 */
#include "game/ui/framework/ImageColorLerp.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/base/Tools.h"

void ImageColorLerp::awake() {
    if (!ImageComponent) ImageComponent = gameObject()->getComponent<engine::Image>();
    if (engine::Image* image = ImageComponent.get()) image->setColor(StartColor);
}

void ImageColorLerp::update() {
    engine::Image* image = ImageComponent.get();
    if (!lerpColor || !image) return;
    // The blend starts from the current colour, so steps shrink: a 0.02 s frame covers a tenth of
    // what is left.
    image->setColor(engine::Color::Lerp(image->color(), EndColor, engine::Time::deltaTime() * 5));
    if (Tools::AreColorsEqual(image->color(), EndColor)) lerpColor = false;
}

ENGINE_REGISTER(ImageColorLerp) {
    t.base<engine::Behaviour>();
    t.field("StartColor", &ImageColorLerp::StartColor);
    t.field("EndColor", &ImageColorLerp::EndColor);
    t.field("ImageComponent", &ImageColorLerp::ImageComponent);
}
