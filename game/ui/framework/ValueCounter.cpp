/*
 * Drives a number shown in a text toward a target, a step each frame. The setCounter overloads all
 * go through the first one, which resets the state of the count; update then advances it until
 * delegateSent ends the work. Reaching the target may start a second leg by increaseAfterDone
 * before the callback runs.
 */
#include "game/ui/framework/ValueCounter.h"

#include <string>

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

void ValueCounter::setCounter(float current, float target, engine::Text* text, float speed, ValueCounterDel done,
                              bool rising) {
    currentValue = current;
    targetValue = target;
    text_value = text;
    increaseSpeed = speed;
    valueDel = std::move(done);
    IncreaseValue = rising;
    increaseAfterDone = 0;
    delegateSent = false;
    writeText();
}

void ValueCounter::setCounter(float current, float target, engine::Text* text, ValueCounterDel done) {
    setCounter(current, target, text, increaseSpeed, std::move(done), true);
}

void ValueCounter::setCounter(float current, float target, engine::Text* text, float extraAmount) {
    setCounter(current, target, text, increaseSpeed, nullptr, true);
    // Set after the shared call, because that call zeroes it.
    increaseAfterDone = extraAmount;
}

bool ValueCounter::reached() const {
    // Easing only creeps up on the target, so nearly equal has to count as reached. The comparison
    // below also ends a count that starts beyond its target.
    if (engine::Mathf::Approximately(currentValue, targetValue)) return true;
    return IncreaseValue ? currentValue >= targetValue : currentValue <= targetValue;
}

void ValueCounter::writeText() {
    if (engine::Text* t = text_value.get()) t->setText(std::to_string(engine::Mathf::RoundToInt(currentValue)));
}

void ValueCounter::update() {
    if (delegateSent) return;
    if (!reached()) {
        const float step = engine::Time::deltaTime() * increaseSpeed;
        // With speed 15 and a frame of 0.02 s the step is 0.3: rising from 0 to 100 gives 30, 51,
        // 65.7, while falling from 100 gives 99.7, 99.4.
        currentValue = IncreaseValue ? engine::Mathf::Lerp(currentValue, targetValue, step)
                                     : engine::Mathf::MoveTowards(currentValue, targetValue, step);
        writeText();
        if (!reached()) return;
    }
    // an easing count ends on the target itself, so the text never stops one short
    currentValue = targetValue;
    writeText();
    if (increaseAfterDone != 0) {
        // A target of 100 with an extra 20 stops at 100 for this frame, then counts on to 120;
        // delegateSent is still false, so the callback waits for the second leg.
        targetValue += increaseAfterDone;
        increaseAfterDone = 0;
        return;
    }
    delegateSent = true;
    if (valueDel) {
        // The callback may call setCounter, which replaces valueDel, so a copy is run. For the
        // same reason delegateSent is set before the call: a count started inside it keeps its own
        // false.
        ValueCounterDel done = valueDel;
        done();
    }
}

// Switching off in mid-count jumps to the target so the text shows the final number. The callback
// is not called here; if still due, it follows from update once the component runs again.
void ValueCounter::onDisable() {
    currentValue = targetValue;
    writeText();
}

ENGINE_REGISTER(ValueCounter) {
    t.base<engine::Behaviour>();
    t.field("currentValue", &ValueCounter::currentValue);
    t.field("targetValue", &ValueCounter::targetValue);
    t.field("text_value", &ValueCounter::text_value);
    t.field("increaseSpeed", &ValueCounter::increaseSpeed);
    t.field("IncreaseValue", &ValueCounter::IncreaseValue);
}
