#pragma once
// An animated number: counts a text from a value to a target (rising by easing, falling at a
// constant rate) and calls its done callback once per count when the target is reached.

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

class ValueCounter : public engine::Behaviour {
public:
    using ValueCounterDel = std::function<void()>;

    float currentValue = 0;
    float targetValue = 0;
    float increaseAfterDone = 0;  // raised onto the target once, when it is first reached
    engine::Ref<engine::Text> text_value;
    ValueCounterDel valueDel;
    bool delegateSent = false;
    float increaseSpeed = 15;
    bool IncreaseValue = true;  // rising mode; falling mode moves at increaseSpeed units a second

    // Starts a new count and writes the start value at once.
    void setCounter(float current, float target, engine::Text* text, float speed, ValueCounterDel done, bool rising);
    void setCounter(float current, float target, engine::Text* text, ValueCounterDel done);
    void setCounter(float current, float target, engine::Text* text, float extraAmount);

    void update() override;
    void onDisable() override;

private:
    bool reached() const;
    void writeText();
};
