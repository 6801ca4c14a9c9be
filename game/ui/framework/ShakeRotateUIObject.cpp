/*
 * Both phases run off one clock, elapsed_, which starts at zero with the component and is never
 * reset, so the shake plays once.
 */
#include "game/ui/framework/ShakeRotateUIObject.h"

#include "engine/core/Mathf.h"
#include "engine/loop/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

void ShakeRotateUIObject::awake() {
    MyTransform = transform();
    StartRotation = transform()->localRotation();
}

void ShakeRotateUIObject::update() {
    const float dt = engine::Time::deltaTime();
    elapsed_ += dt;
    if (elapsed_ <= RotationTime) {
        // With the defaults z goes from 4 to -4 and back in 0.16 seconds, making two and a half
        // such swings in 0.4 seconds.
        const float z = MaxZDeg - engine::Mathf::PingPong(elapsed_ * RotSpeed, 2 * MaxZDeg);
        transform()->setLocalRotation(StartRotation * engine::Quaternion::Euler(0, 0, z));
    } else {
        // Each frame covers a share of what is left, about 0.83 at 60 frames a second.
        transform()->setLocalRotation(engine::Quaternion::Slerp(transform()->localRotation(), StartRotation, dt * RotSpeed * 0.5f));
    }
}

ENGINE_REGISTER(ShakeRotateUIObject) {
    t.base<engine::Behaviour>();
    t.field("RotSpeed", &ShakeRotateUIObject::RotSpeed);
    t.field("MaxZDeg", &ShakeRotateUIObject::MaxZDeg);
    t.field("RotationTime", &ShakeRotateUIObject::RotationTime);
}
