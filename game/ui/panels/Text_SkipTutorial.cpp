/*
 * Keeps the text and its MouseDownMethodCall disabled until EnableAfterTime has run out, then
 * enables both and removes itself.
 */
#include "game/ui/panels/Text_SkipTutorial.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/MouseDownMethodCall.h"

void Text_SkipTutorial::start() {
    // Authored references take precedence; only unset ones are looked up on this object.
    if (!text) text = getComponent<engine::Text>();
    if (!MouseDownMethodCallScript) MouseDownMethodCallScript = getComponent<MouseDownMethodCall>();
    if (auto* button = MouseDownMethodCallScript.get()) button->setEnabled(false);
    if (auto* t = text.get()) t->setEnabled(false);
}

void Text_SkipTutorial::update() {
    // Uses scaled time, so a time scale of 0 holds the countdown.
    EnableAfterTime -= engine::Time::deltaTime();
    if (EnableAfterTime > 0) return;
    if (auto* button = MouseDownMethodCallScript.get()) button->setEnabled(true);
    if (auto* t = text.get()) t->setEnabled(true);
    // Destroys this component alone; the object and its text stay.
    engine::destroy(this);
}

ENGINE_REGISTER(Text_SkipTutorial) {
    t.base<engine::Behaviour>();
    t.field("EnableAfterTime", &Text_SkipTutorial::EnableAfterTime);
    t.field("MouseDownMethodCallScript", &Text_SkipTutorial::MouseDownMethodCallScript);
    t.field("text", &Text_SkipTutorial::text);
}
