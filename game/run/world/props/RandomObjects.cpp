/*
 * Picks one index in start and uses it twice: first to decide which objects show or which gate
 * opens, then to place the optional extra blocker. The presence of a gate controller selects
 * between the two ways of showing. The blocker step comes last because it reads the chosen
 * object's position after any half turn of the obstacle.
 */
#include "game/run/world/props/RandomObjects.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/run/world/obstacles/Blocker.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/obstacles/OpenGateAnimatorController.h"

ENGINE_REGISTER(RandomObjects) {
    t.base<engine::Behaviour>();
    t.field("objectsToRandom", &RandomObjects::objectsToRandom);
    t.field("OpenGateAnimatorController", &RandomObjects::OpenGateAnimatorController);
    t.field("InstantiateBlockerOnOpenGateType", &RandomObjects::InstantiateBlockerOnOpenGateType);
    t.field("InstantiatedBlockerTarget", &RandomObjects::InstantiatedBlockerTarget);
}

int RandomObjects::laneFromExtraValues(engine::Vector3 v) {
    // This test has to come first: an all-zero vector would otherwise fall through to the middle
    // lane instead of asking for a draw.
    if (v == engine::Vector3::zero()) return -1;
    // x is tested before z, so values with both at 1 give the right lane.
    if (engine::Mathf::Approximately(v.x, 1)) return 2;
    if (engine::Mathf::Approximately(v.z, 1)) return 0;
    return 1;
}

void RandomObjects::start() {
    const int count = int(objectsToRandom.size());
    if (count == 0) return;
    int i = 0;
    // The member has the same name as its class, so the class needs the leading :: here.
    if (::OpenGateAnimatorController* gate = OpenGateAnimatorController.get()) {
        Blocker* blocker = getComponent<Blocker>();
        // turned round, the left gate of the obstacle ends on the right of a mirrored chunk
        if (blocker && blocker->mirroring < 0) transform()->setRotation(engine::Quaternion::Euler(0, 180, 0));
        // Without a Blocker the lane counts as not asked for. The range check below also catches a
        // lane beyond the list, such as 2 with only two objects, and draws again.
        i = blocker ? laneFromExtraValues(blocker->extraValues) : -1;
        if (i < 0 || i >= count) i = engine::Random::range(0, count);
        for (auto& o : objectsToRandom)
            if (engine::GameObject* go = o.get()) go->setActive(true);
        // Only the height changes, so the x read further down is still that of the lane.
        if (engine::GameObject* chosen = objectsToRandom[size_t(i)].get())
            chosen->transform()->setPosition(chosen->transform()->position() + engine::Vector3(0, 3, 0));
        gate->OpenOneGate(i);
    } else {
        i = engine::Random::range(0, count);
        // The drawn object is passed over, not switched off: it keeps whatever active state it
        // had.
        for (int k = 0; k < count; ++k)
            if (engine::GameObject* go = objectsToRandom[size_t(k)].get(); go && k != i) go->setActive(true);
    }
    engine::GameObject* target = InstantiatedBlockerTarget.get();
    engine::GameObject* chosen = objectsToRandom[size_t(i)].get();
    LevelController* run = LevelController::instance.get();
    if (InstantiateBlockerOnOpenGateType == Gval::BLOCKERTYPE::None || !target || !chosen || !run) return;
    const engine::Vector3 t = target->transform()->position();
    // Only x comes from the chosen object; height, place along the road and rotation come from the
    // target, so one target serves every lane.
    run->InstantiateSingleBlocker(gameObject(), InstantiateBlockerOnOpenGateType,
                                  engine::Vector3(chosen->transform()->position().x, t.y, t.z), target->transform()->rotation());
}
