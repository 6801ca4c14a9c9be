#include "game/base/GameClock.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"

void GameClock::setTimeScale(engine::Component*, float value) { engine::Time::setTimeScale(value); }

void GameClock::slowDownTime(float value, float speed, float duration) {
    slowTimeValue = value;
    slowDownSpeed = speed;
    slowTimeDuration = duration;
    fixedTimeValue = 0.001f;
    slowTime = true;
}

void GameClock::step() {
    if (!slowTime) return;
    slowTimeDuration -= engine::Time::unscaledDeltaTime();
    const float dt = engine::Time::deltaTime();
    engine::Time::setTimeScale(engine::Mathf::Lerp(engine::Time::timeScale(), slowTimeValue, dt * slowDownSpeed * 0.5f));
    engine::Time::setFixedDeltaTime(engine::Mathf::Lerp(engine::Time::fixedDeltaTime(), fixedTimeValue, dt * slowDownSpeed));
    if (std::fabs(engine::Time::timeScale() - slowTimeValue) < 0.1f && slowTimeDuration < 0) {
        engine::Time::setTimeScale(1);
        engine::Time::setFixedDeltaTime(0.02f);
        slowTime = false;
    }
}

void GameClock::reset() {
    slowTime = false;
    slowTimeValue = 1;
    slowTimeDuration = 0;
    fixedTimeValue = 0.02f;
    slowDownSpeed = 50;
}
