/*
 * Publishes the started component through `instance` and writes each speed it is given into the
 * authored text.
 */
#include "game/base/RunningSpeed.h"

#include "engine/core/Format.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(RunningSpeed) {
    t.base<engine::Behaviour>();
    t.field("mRunningSpeed", &RunningSpeed::mRunningSpeed);
    t.method("SetSpeed", &RunningSpeed::SetSpeed);
}

void RunningSpeed::start() { instance = this; }

void RunningSpeed::SetSpeed(float speed) {
    if (!mRunningSpeed) return;
    // A speed of 12.34 shows as 12.3.
    mRunningSpeed->setText(engine::formatFixed(double(speed), 1));
}
