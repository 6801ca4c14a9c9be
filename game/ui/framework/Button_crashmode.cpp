/*
 * Counts two timers down one after the other: the first wakes the button, the second destroys its
 * object.
 */
#include "game/ui/framework/Button_crashmode.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/MouseDownMethodCall.h"

void Button_crashmode::update() {
    const float dt = engine::Time::deltaTime();
    if (!isEnabled) {
        EnableAfterTime -= dt;
        // With 0.5 seconds and frames of 0.25 the timer goes 0.25, 0, -0.25, so the button wakes
        // on the third frame.
        if (EnableAfterTime >= 0) return;
        if (auto* image = gameObject()->getComponent<engine::Image>()) image->setColor(engine::Color::white());
        // Only the first child is looked at for the label; a button without children is allowed.
        if (transform()->childCount() > 0)
            if (auto* text = transform()->getChild(0)->gameObject()->getComponent<engine::Text>())
                text->setColor(engine::Color::white());
        if (auto* button = gameObject()->getComponent<MouseDownMethodCall>()) button->setEnabled(true);
        isEnabled = true;
        // The second timer therefore starts on the frame after waking.
        return;
    }
    DisableAfterTime -= dt;
    if (DisableAfterTime < 0) engine::destroy(gameObject());
}

ENGINE_REGISTER(Button_crashmode) {
    t.base<engine::Behaviour>();
    t.field("EnableAfterTime", &Button_crashmode::EnableAfterTime);
    t.field("DisableAfterTime", &Button_crashmode::DisableAfterTime);
}
