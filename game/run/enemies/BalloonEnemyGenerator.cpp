#include "game/run/enemies/BalloonEnemyGenerator.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/RuntimeStaticBatchingForChildren.h"

ENGINE_REGISTER(BalloonEnemyGenerator) {
    t.base<engine::Behaviour>();
    t.field("myRigidbody", &BalloonEnemyGenerator::myRigidbody);
}

void BalloonEnemyGenerator::MoveObject(bool enable) { MoveObjectEnabled = enable; }
