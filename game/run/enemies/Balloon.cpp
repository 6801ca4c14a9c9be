#include "game/run/enemies/Balloon.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(Balloon) {
    t.base<engine::Behaviour>();
    t.field("BalloonType", &Balloon::BalloonType);
    t.field("PlayerHitReceivePoints", &Balloon::PlayerHitReceivePoints);
}
