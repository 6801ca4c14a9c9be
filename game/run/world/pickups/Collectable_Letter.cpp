/*
 * Keeps a letter resting on its support and counts it once something other than the boss touches
 * it. The chunk's start ray and the per-frame step hand the same four support fields to
 * supportfollowing, so the state lives here and the movement logic there. The touch handler
 * reports the progress, shows the effect, tells the record's watcher and destroys the letter.
 */
#include "game/run/world/pickups/Collectable_Letter.h"

#include "engine/loop/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/Gval.h"
#include "game/base/ResLoad.h"
#include "game/progression/TaskHandler.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/pickups/PickupCredit.h"
#include "game/run/world/props/SupportFollowing.h"

ENGINE_REGISTER(Collectable_Letter) {
    t.base<engine::Behaviour>();
    t.field("CheckObjectUnder", &Collectable_Letter::CheckObjectUnder);
    t.field("CheckUnderObjectDestroyedInterval", &Collectable_Letter::CheckUnderObjectDestroyedInterval);
    t.field("NewTerrainLevel", &Collectable_Letter::NewTerrainLevel);
}

void Collectable_Letter::awake() {
    myTransform = transform();
    // the letter's text sits flat on the model's face
    const auto& children = transform()->children();
    // With fewer than two children there is no text to flatten; otherwise only its local z
    // changes.
    if (children.size() > 1) {
        engine::Vector3 p = children[1]->localPosition();
        children[1]->setLocalPosition(engine::Vector3(p.x, p.y, 0));
    }
}

void Collectable_Letter::CheckIsObjectOnTopOfAnotherObject() {
    supportfollowing::findSupport(transform(), {CheckObjectUnder, ObjectUnderMe, CheckUnderObjectDestroyedInterval,
                                                NewTerrainLevel});
}

void Collectable_Letter::update() {
    supportfollowing::step(transform(), {CheckObjectUnder, ObjectUnderMe, CheckUnderObjectDestroyedInterval,
                                         NewTerrainLevel},
                           engine::Time::deltaTime());
}

void Collectable_Letter::onTriggerEnter(engine::Collider* other) {
    // A letter already marked for destruction ignores further contacts, so two touches in one step
    // count once.
    if (!other || gameObject()->destroyPending()) return;
    if (other->gameObject()->layer() == Gval::layer_Boss) return;  // the boss leaves letters alone
    LevelController* run = LevelController::instance.get();
    // Without a LevelController the index passed is -1. Without a TaskHandler the letter is still
    // taken, only its progress is not counted.
    if (TaskHandler* tasks = TaskHandler::instance.get())
        tasks->tryUpdateEventProgress(Gval::TaskType::COLLECTLETTERS, Gval::GLOBALTYPE::None, 1,
                                      run ? run->Daily_COLLECTLETTERS_active_index : -1);
    ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Game_Letter_Received, transform()->position(), 2);
    pickupcredit::tell(GamePlayData::Change::Letters);
    engine::destroy(gameObject());
}
