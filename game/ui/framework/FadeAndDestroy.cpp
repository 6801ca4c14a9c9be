/*
 * Each update moves the alpha of both parts a fraction of the way to zero, keeps their colour, and
 * destroys the game object when neither is visible.
 */
#include "game/ui/framework/FadeAndDestroy.h"

#include "engine/core/Color.h"
#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void FadeAndDestroy::update() {
    // A share of the alpha still left, so the fade slows down: at speed 3 and a 0.02 s frame, 1
    // drops to 0.94, then to about 0.88.
    const float f = engine::Time::deltaTime() * speed;
    // a missing part counts as already clear
    float textAlpha = 0, imageAlpha = 0;
    if (engine::Text* t = text_item.get()) {
        engine::Color c = t->color();
        t->setColor(engine::Color::Lerp(c, engine::Color(c.r, c.g, c.b, 0), f));
        textAlpha = t->color().a;
    }
    if (engine::Image* i = image_item.get()) {
        engine::Color c = i->color();
        i->setColor(engine::Color::Lerp(c, engine::Color(c.r, c.g, c.b, 0), f));
        imageAlpha = i->color().a;
    }
    // Shrinking steps only approach zero, hence the cut-off.
    if (textAlpha < 0.01f && imageAlpha < 0.01f) engine::destroy(gameObject());
}

ENGINE_REGISTER(FadeAndDestroy) {
    t.base<engine::Behaviour>();
    t.field("text_item", &FadeAndDestroy::text_item);
    t.field("image_item", &FadeAndDestroy::image_item);
    t.field("speed", &FadeAndDestroy::speed);
}
