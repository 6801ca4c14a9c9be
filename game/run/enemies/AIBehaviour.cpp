/*
 * Holds one patrol behaviour for a hunter and builds it anew at each SetBehaviour call; awake must
 * have linked the hunter first, or the holder's own transform is used and no patrol marker is
 * found.
 */
#include "game/run/enemies/AIBehaviour.h"

#include "engine/loop/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/run/actors/EnemyController.h"

ENGINE_REGISTER(AIBehaviour) { t.base<engine::Behaviour>(); }

bool AIBehaviour::BaseBehaviour::isCharacterTurn() {
    // Starting from 3, three calls return false, false, true and leave the count at 3 again; the
    // patrol's count of 1 makes each call true.
    attackTurn -= 1;
    if (attackTurn > 0) return false;
    attackTurn = original_attackTurn;
    return true;
}

AIBehaviour::EnemyBehaviour_PATROL::EnemyBehaviour_PATROL(EnemyController* enemy, engine::Transform* self) {
    enemyBehaviourType = ENEMYBEHAVIOURTYPE::PATROL;
    attackTurn = original_attackTurn = 1;
    EnemyControllerScript = enemy;
    myTransform = self;
}

void AIBehaviour::awake() { EnemyControllerScript = getComponent<EnemyController>(); }

void AIBehaviour::SetBehaviour(ENEMYBEHAVIOURTYPE) {
    EnemyController* enemy = EnemyControllerScript.get();
    auto patrol = std::make_shared<EnemyBehaviour_PATROL>(enemy, enemy ? enemy->transform() : transform());
    engine::GameObject* marker = enemy && !enemy->extraTransforms.empty() ? enemy->extraTransforms[0].get() : nullptr;
    if (marker) {
        patrol->myTarget = marker->transform();
        patrol->myVectorTarget = marker->transform()->position();
    } else if (engine::GameObject* player = Gval::transform_player.get()) {
        // Only a position is taken here, so myTarget stays empty and the aim does not follow the
        // vehicle.
        patrol->myVectorTarget = player->transform()->position();
    }
    currentBehaviour = patrol;
}

void AIBehaviour::randomBehaviour() {
    nextBehaviourTime -= engine::Time::deltaTime();
    if (nextBehaviourTime < 0) nextBehaviourTime = 8;
}
