/*
 * Lets a carried map piece be taken by touch, which counts the piece and knocks out its carrier.
 * awake finds the carrier among the parents; the trigger handler and onDisable both read its
 * killed flag, the first so that a piece counts once, the second to decide whether the jump-off
 * object appears. Contacts on other layers go to smashBlocker, which ignores what is not an
 * obstacle.
 */
#include "game/run/world/pickups/Collectable_WeeklyHunt.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/enemies/Enemy_Conquistador.h"
#include "game/run/world/pickups/PickupCredit.h"

ENGINE_REGISTER(Collectable_WeeklyHunt) {
    t.base<engine::Behaviour>();
}

void Collectable_WeeklyHunt::awake() {
    MyTransform = transform();
    objectGlobInfo = getComponentInParent<ObjectGlobalInfo>();
    Enemy_ConquistadorScript = getComponentInParent<Enemy_Conquistador>();
}

void Collectable_WeeklyHunt::onDisable() {
    ObjectGlobalInfo* carrier = objectGlobInfo.get();
    // onDisable also runs when the object is merely switched off, so the leap needs a carrier that
    // is both killed and of the conquistador type.
    if (!carrier || !carrier->killed || carrier->globalType != Gval::GLOBALTYPE::Enemy_Conquistador) return;
    auto jumpOff = ResLoad::loadPrefab("General/ConquistadorJumpOff");
    if (!jumpOff) return;
    // The leap is given no parent here, so it does not hang on the carrier being disabled; it
    // removes itself after 4 seconds.
    engine::GameObject* leap = engine::instantiate(jumpOff, transform()->position() + engine::Vector3(0, 9, 0),
                                                   engine::Quaternion::Euler(0, 180, 0));
    engine::destroy(leap, 4);
}

void Collectable_WeeklyHunt::onTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    const int layer = go->layer();
    if (layer == Gval::layer_Player || layer == Gval::layer_Ragdoll) {
        // a carrier already knocked out has been counted: a second contact in the same step is not
        ObjectGlobalInfo* carrier = objectGlobInfo.get();
        if (carrier && carrier->killed) return;
        if (TaskHandler* tasks = TaskHandler::instance.get())
            tasks->tryUpdateEventProgress(Gval::TaskType::COLLECTMAPPEACES, Gval::GLOBALTYPE::None, 1, -1);
        if (Enemy_Conquistador* conquistador = Enemy_ConquistadorScript.get()) conquistador->DestroyExtraTransforms();
        // A piece without a carrier still counts; there is just nobody to knock out.
        if (carrier)
            if (auto* enemy = carrier->getComponent<EnemyController>())
                enemy->killCharacter(engine::Vector3(0, 0, 1), Gval::transform_player.get());
        return;
    }
    pickupcredit::smashBlocker(go);
}
