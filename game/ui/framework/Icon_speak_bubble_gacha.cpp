/*
 * Feeds the bubble's scales and flags to the shared bump step while either flag is set; bumpUp
 * starts true, so no call is needed to begin.
 */
#include "game/ui/framework/Icon_speak_bubble_gacha.h"

#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/ui/framework/ScaleUIObject.h"

void Icon_speak_bubble_gacha::awake() { myTransform = transform(); }

void Icon_speak_bubble_gacha::update() {
    if (bumpUp || bumpDown)
        ScaleUIObject::stepBump(*transform(), scale, originalScale, 12, engine::Time::deltaTime(), bumpUp, bumpDown);
}

ENGINE_REGISTER(Icon_speak_bubble_gacha) {
    t.base<engine::Behaviour>();
}
