/*
 * Plays a short scale and colour bump on request. awake records the resting scale and colour,
 * triggerEffect rewinds the clock and picks the colour, and update advances the bump until the
 * clock passes 1.
 */
#include "game/ui/panels/GamePlayScalingIndication.h"

#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

ENGINE_REGISTER(GamePlayScalingIndication) {
    t.base<engine::Behaviour>();
    t.field("animationCurve", &GamePlayScalingIndication::animationCurve);
    t.field("colorBumpValue", &GamePlayScalingIndication::colorBumpValue);
    t.field("colorBumpValue2", &GamePlayScalingIndication::colorBumpValue2);
    t.field("colorBumpText", &GamePlayScalingIndication::colorBumpText);
    t.field("bumpSpeed", &GamePlayScalingIndication::bumpSpeed);
}

void GamePlayScalingIndication::awake() {
    myTransform = transform();
    originalScale = transform()->localScale();
    if (engine::Text* text = colorBumpText.get()) {
        originalColor = text->color();
        bumpColor = true;
    }
}

void GamePlayScalingIndication::triggerEffect(bool bumpColor2) {
    colorBumpTargetColor = bumpColor2 ? colorBumpValue2 : colorBumpValue;
    animationCurveTime = 0;
    bumpTarget = true;
}

void GamePlayScalingIndication::update() {
    if (!bumpTarget) return;
    engine::Text* text = colorBumpText.get();
    // At the default bumpSpeed of 1.5 this comes after about 0.67 s. Only the colour is restored
    // here; the scale keeps its last value, so the curve has to end at 0 to bring the element back
    // to size.
    if (animationCurveTime > 1) {
        if (bumpColor && text) text->setColor(originalColor);
        bumpTarget = false;
        return;
    }
    const float dt = engine::Time::deltaTime();
    animationCurveTime += dt * bumpSpeed;
    // Computed from the resting scale, so restarted bumps do not add up: a curve value of 0.2
    // gives 1.2 times the original size.
    transform()->setLocalScale(originalScale * (1 + animationCurve.evaluate(animationCurveTime)));
    if (bumpColor && text) text->setColor(engine::Color::Lerp(text->color(), colorBumpTargetColor, dt * 10));
}
