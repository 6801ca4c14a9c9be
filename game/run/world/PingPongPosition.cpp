/*
 * Plays a there-and-back punch: newPingPong aims and sets the timing, then update moves the object
 * each frame until it is back at the rest position stored by awake.
 */
#include "game/run/world/PingPongPosition.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(PingPongPosition) { t.base<engine::Behaviour>(); }

void PingPongPosition::awake() { restLocalPosition = transform()->localPosition(); }

void PingPongPosition::newPingPong(engine::GameObject* target) {
    if (!target) return;
    engine::Transform* t = transform();
    // Measured before the object is put back to rest, so a punch begun mid-flight uses the current
    // position. A distance of 16 gives speed 80 and punchTime 0.2, a reach of 16.
    const float distance = engine::Vector3::Distance(t->position(), target->transform()->position());
    t->lookAt(target->transform());
    speed = distance * 5;
    punchTime = distance / 80;
    elapsed = 0;
    // Zero distance gives zero time, so no punch starts.
    punching = punchTime > 0;
    t->setLocalPosition(restLocalPosition);
}

void PingPongPosition::update() {
    if (!punching) return;
    elapsed += engine::Time::deltaTime();
    // out for punchTime, back for as long
    const float out = elapsed < punchTime ? elapsed : 2 * punchTime - elapsed;
    // With punchTime 0.2, elapsed 0.3 gives out 0.1; from 0.4 on it snaps exactly to rest.
    if (out <= 0) {
        punching = false;
        transform()->setLocalPosition(restLocalPosition);
        return;
    }
    // Local rotation turns forward into the parent's space, which localPosition uses.
    transform()->setLocalPosition(restLocalPosition + transform()->localRotation() * engine::Vector3::forward() * (out * speed));
}
