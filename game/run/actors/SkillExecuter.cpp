/*
 * Carries out one use of a skill. ExecuteSkill plays the activation sound, stretches the time of
 * three boosts, and then either changes the run record at once or starts the coroutine for the
 * skill's type. The coroutines share the activation with its other holders: several count
 * currentDuration down each frame, the shield waits while others spend it, and the underground
 * boost stores the distance left in it. The vehicle and the level are looked up again after a
 * wait, since they may be gone by then. The numbers of a skill, such as val1 or effectRadius, mean
 * something different from one type to the next.
 */
#include "game/run/actors/SkillExecuter.h"

#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/playerdata/UserData.h"
#include "game/progression/GamePlayData.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayStateValues.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/JetPackController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "game/run/enemies/BalloonEnemyGenerator.h"
#include "game/run/enemies/ProjectileController.h"
#include "game/run/world/HudNotice.h"
#include "game/run/world/CurveAsset.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/VehicleItem.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/world/road/CustomChunkSpawner.h"

ENGINE_REGISTER(SkillExecuter) {
    t.base<engine::Behaviour>();
}

namespace {

using ST = Gval::SKILLTYPE;
using IV = UserData::IntValues;

GamePlayData* runRecord() { return AppState::run(); }
MainCharacterController* vehicle() { return Gval::mainCharacterController.get(); }
LevelController* run() { return LevelController::instance.get(); }

// The camera that draws the run: on the first child of the run camera's object.
engine::Camera* runViewCamera() {
    LevelController* r = run();
    Camera_GameMode* mode = r ? r->Camera_GameModeScript.get() : nullptr;
    if (!mode || mode->transform()->childCount() == 0) return nullptr;
    return mode->transform()->getChild(0)->gameObject()->getComponent<engine::Camera>();
}

// Null when the resources or their curve are not there; the underground boost then leaves the fog
// alone.
CurveAsset* runCurve() {
    ResLoad* r = ResLoad::instance.get();
    return r ? r->curve.get() : nullptr;
}

void setGamePlayType(Gval::GAMEPLAYTYPE type) {
    if (AppState::playState()) AppState::playState()->GamePlayType = type;
}

// The vehicle's z as its rigid body has it; the transform's when it has none.
float vehicleZ() {
    MainCharacterController* v = vehicle();
    // Without a vehicle the position counts as 0.
    if (!v) return 0;
    if (engine::Rigidbody* rb = v->myRigidbody.get()) return rb->position().z;
    return v->transform()->position().z;
}

void showRoad(bool show) {
    LevelController* r = run();
    if (!r) return;
    if (engine::GameObject* g = r->TEMP_LevelPeaces.get()) g->setActive(show);
    if (engine::GameObject* g = r->TEMP_TerrainChunks.get()) g->setActive(show);
}

// Blockers left around the tunnel's mouths go at once, in a box around the vehicle.
void clearBlockersAroundVehicle() {
    LevelController* r = run();
    MainCharacterController* v = vehicle();
    if (!r || !v) return;
    // Only z follows the vehicle. With x and y at 0, neither its lane nor its height shifts the
    // box.
    const engine::Vector3 destroyBoxOrigin(0, 0, v->transform()->position().z);
    r->CheckBlockerInsideColliderAndDestroyIfOverlap(destroyBoxOrigin, engine::Vector3(30, 40, 150));
}

}  // namespace

// Caches this executer's own object, which callbacks receive and which is named as the source of
// health changes and shots. Awake has to run before a skill does, or they would get null.
void SkillExecuter::awake() {
    EnemyControllerScript = getComponent<EnemyController>();
    myTransform = gameObject();
}

// An empty callback is allowed and skipped. Routines whose object must not be handed over call the
// callback directly with null instead.
void SkillExecuter::callBack(const SkillExecuterCallbackDel& callback) {
    if (callback) callback(myTransform.get());
}

void SkillExecuter::ExecuteSkill(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback) {
    if (AudioLoading* audio = AudioLoading::instance.get())
        if (engine::GameObject* player = Gval::transform_player.get())
            audio->playAudioInSpot(player->transform()->position(), AudioResLoad::SOUNDEFFCLIPS::game_effect_boost_activated,
                                   1, false);
    if (!activation || !activation->skillAsset) return;
    const SkillAsset& skill = *activation->skillAsset;
    GamePlayData* record = runRecord();

    // the boost-time bonus of the run's items stretches these three
    const ST type = skill.skillType;
    // The bonus counts in percent: at 100 a boost of 10 seconds lasts 20. It is multiplied into
    // the activation before the routine starts, so a routine that loads the duration from the
    // skill again drops it.
    if ((type == ST::Smacker || type == ST::Collector || type == ST::Boost_Slow_Speed_Skill) && record)
        activation->currentDuration *= 1 + record->Boost_Time_increase / 100;

    // The routines take the activation and the callback by value, so both live on in the coroutine
    // after this call has returned; references would be left dangling.
    switch (type) {
    case ST::Smacker: startRoutine(Skill_Smacker(activation, callback)); break;
    case ST::Collector: startRoutine(Skill_Pull_Routine(activation, callback)); break;
    case ST::Boost_Slow_Speed_Skill: startRoutine(Boost_Slow_Speed_Skill(activation, callback)); break;
    case ST::Boost_Gain_HP_Skill: startRoutine(Boost_Gain_HP_Skill(activation, callback)); break;
    case ST::Item_Jump_Start: startRoutine(Item_Jump_Start(activation, callback)); break;
    case ST::Item_Shield: startRoutine(Item_Shield(activation, callback)); break;
    case ST::Item_Spring_Jump: startRoutine(Item_Spring_Jump(activation)); break;
    case ST::Item_Repair_Damage: startRoutine(Item_Repair_Damage(activation)); break;
    case ST::Boost_JetPack_Skill: startRoutine(Boost_JetPack_Skill(activation, callback)); break;
    case ST::Boost_SplitKoins_Skill: startRoutine(Boost_SplitKoins_Skill(activation, callback)); break;
    case ST::Boost_Underground_Skill: startRoutine(Boost_Underground_Skill(activation, callback)); break;
    // the run-record bonuses, at once
    case ST::Item_Koin_Increase:
        // Koin, score and boost-time bonuses are added up, so several items of a kind sum; the
        // cases after them overwrite the value. Koin and boost time keep the number as authored,
        // while the score turns 20 into 0.2.
        if (record) record->Koin_increase += skill.effectDamage;
        break;
    case ST::Item_Score_Increase:
        if (record) record->Score_increase += skill.effectDamage / 100;
        break;
    case ST::Item_Boost_Time_Increase:
        if (record) record->Boost_Time_increase += skill.effectDamage;
        break;
    case ST::Item_BlownUpEnemy:
        if (record) record->BlowUpEnemies = true;
        break;
    case ST::PictureTakenGivesExtraKoins: {
        UserData* ud = AppState::userData();
        const int uses = ud ? ud->getInt(IV::PowerTotem_FILMSET_SkillUseCount) : 0;
        // effectRadius is a limit of uses here: with 3, the bonus is set while the saved count is
        // 0, 1 or 2. Missing user data counts as no uses.
        if (record && uses < int(skill.effectRadius)) record->PictureTakenGivesExtraKoinsValue = int(skill.effectDamage);
        break;
    }
    case ST::DestroyedObstacleGivesExtraScore:
        if (record) record->DestroyedObstacleGivesExtraScoreValue = int(skill.effectDamage);
        break;
    case ST::ThrownEnemyGivesExtraScore:
        if (record) record->ThrownEnemyGivesExtraScoreValue = int(skill.effectDamage);
        break;
    // the rest do nothing
    default: break;
    }
}

engine::Routine SkillExecuter::Skill_Smacker(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback) {
    // no gap chunk while the fists are out
    if (LevelController* r = run()) r->BlockChunkTypeSpawn = Gval::CHUNKTYPE::GAP;
    while (activation->currentDuration > 0) {
        // The time is kept in the shared activation and not in a local, so other holders can read
        // or change what is left while this loop runs.
        activation->currentDuration -= engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    if (LevelController* r = run())
        if (r->BlockChunkTypeSpawn == Gval::CHUNKTYPE::GAP) r->BlockChunkTypeSpawn = Gval::CHUNKTYPE::NONE;
    callBack(callback);
}

engine::Routine SkillExecuter::Skill_Pull_Routine(std::shared_ptr<SkillActivation> activation,
                                                  SkillExecuterCallbackDel callback) {
    while (activation->currentDuration > 0) {
        activation->currentDuration -= engine::Time::deltaTime();
        // The level does the pulling, once in each frame the boost lasts; this routine only keeps
        // the time. The skill is passed along for its numbers.
        if (LevelController* r = run()) r->skillDelegateCall(*activation->skillAsset);
        co_await engine::nextFrame();
    }
    callBack(callback);
}

engine::Routine SkillExecuter::Boost_Slow_Speed_Skill(std::shared_ptr<SkillActivation> activation,
                                                      SkillExecuterCallbackDel callback) {
    // the vehicle lets the buff fade on its own once this ends
    while (vehicle() && vehicle()->health > 0 && activation->currentDuration > 0) {
        activation->currentDuration -= engine::Time::deltaTime();
        // val1 is a share of the current speed, and the value is negative so that it slows: at
        // speed 40 and val1 0.25 it is -10. It is worked out anew each frame because the speed
        // changes. The loop also ends when the vehicle has no health left.
        vehicle()->speedBuffValue = -(vehicle()->currentCameraSpeed * activation->skillAsset->val1);
        co_await engine::nextFrame();
    }
    callBack(callback);
}

engine::Routine SkillExecuter::Boost_Gain_HP_Skill(std::shared_ptr<SkillActivation> activation,
                                                   SkillExecuterCallbackDel callback) {
    if (MainCharacterController* v = vehicle())
        v->UpdateHealth(activation->skillAsset->val1, myTransform.get(), engine::Vector3(), 0);
    co_await engine::nextFrame();
    callBack(callback);
}

engine::Routine SkillExecuter::Item_Jump_Start(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback) {
    // jump-start items run one after another
    while (vehicle() && vehicle()->isItemActive(ST::Item_Jump_Start)) co_await engine::nextFrame();
    // The component may be missing: the item then still drives the vehicle and only its effects
    // are left out.
    VehicleItem* item = getComponent<VehicleItem>();
    if (item)
        for (const auto& e : item->effects)
            if (engine::GameObject* g = e.get()) g->setActive(true);
    // Added only after the wait above; listed earlier, the item would find itself active and wait
    // for its own end.
    if (MainCharacterController* v = vehicle()) v->activeItems.push_back(activation);
    GamePlayData* record = runRecord();
    // effectRadius is a distance here: started at 120 with a value of 300, the push ends when the
    // distance travelled reaches 420.
    const float distanceToStop = float(record ? record->distance_travelled : 0) + activation->skillAsset->effectRadius;
    while (runRecord() && vehicle() && distanceToStop > float(runRecord()->distance_travelled)) {
        // Written again each frame, because the vehicle lets the buff fade once nobody renews it.
        vehicle()->speedBuffValue = activation->skillAsset->val1;
        co_await engine::nextFrame();
    }
    if (item)
        for (const auto& e : item->effects)
            if (engine::GameObject* g = e.get())
                if (auto* ps = g->getComponent<engine::ParticleSystem>()) ps->stop();
    // The item leaves the list before the pause, so a waiting jump start can take over at once.
    // The pause gives particles already in the air time to die out before the callback.
    if (MainCharacterController* v = vehicle()) v->removeItem(activation);
    co_await engine::waitSeconds(1.5f);
    callBack(callback);
    co_await engine::nextFrame();
}

engine::Routine SkillExecuter::Item_Shield(std::shared_ptr<SkillActivation> activation, SkillExecuterCallbackDel callback) {
    // Listed so that the vehicle can find the shield and spend it. From here on currentDuration is
    // a number of hits and not seconds: an effectDamage of 2 ends the loop after two units, and
    // the loop itself only watches.
    if (MainCharacterController* v = vehicle()) v->activeItems.push_back(activation);
    // every hit the shield takes spends one unit
    activation->currentDuration = activation->skillAsset->effectDamage;
    while (activation->currentDuration > 0) co_await engine::nextFrame();
    if (MainCharacterController* v = vehicle()) v->removeItem(activation);
    callBack(callback);
}

engine::Routine SkillExecuter::Item_Spring_Jump(std::shared_ptr<SkillActivation> activation) {
    // listed until the run ends: the vehicle's jumps spring while it is
    if (MainCharacterController* v = vehicle()) v->activeItems.push_back(activation);
    // Never finishes by itself, which is why this routine takes no callback.
    for (;;) co_await engine::nextFrame();
}

engine::Routine SkillExecuter::Item_Repair_Damage(std::shared_ptr<SkillActivation> activation) {
    // The reference holds through all waits because the activation is a by-value parameter and
    // keeps the skill alive as long as the coroutine.
    const SkillAsset& skill = *activation->skillAsset;
    engine::GameObject* effect = nullptr;
    if (auto t = ResLoad::loadEffectPrefab(skill.effectPrefabs)) {
        engine::Vector3 at = Gval::transform_player ? Gval::transform_player->transform()->position() : engine::Vector3();
        effect = engine::instantiate(t, at, engine::Quaternion::LookRotation(transform()->forward()));
        // Made once, hidden, and used again for later repairs. A missing template leaves the
        // repair itself untouched.
        effect->setActive(false);
    }
    // A Ref and not the plain pointer, because the effect may be destroyed elsewhere during one of
    // the many waits.
    engine::Ref<engine::GameObject> effectRef = effect;
    // val1 is the time for one point of health, with a tenth of it as a delay beforehand: a val1
    // of 10 gives 1 second of delay and 10 of repair, so one point about every 11 seconds.
    float repairTime = skill.val1;
    float repairStartDelay = skill.val1 * 0.1f;
    while (vehicle() && vehicle()->health > 0) {
        MainCharacterController* v = vehicle();
        // The delay also runs at full health, so damage that comes after it has passed starts
        // being repaired at once. repairTime moves only while health is missing.
        repairStartDelay -= engine::Time::deltaTime();
        if (v->health < v->getMaxHealth() && repairStartDelay < 0) {
            repairTime -= engine::Time::deltaTime();
            if (repairTime < 0) {
                repairTime = skill.val1;
                repairStartDelay = skill.val1 * 0.1f;
                v->UpdateHealth(1, myTransform.get(), engine::Vector3(), 0);
            }
            if (engine::GameObject* e = effectRef.get()) {
                // Placed and turned to the camera before it is switched on, so the effect does not
                // first appear at the spot where it was created.
                e->transform()->setPosition(transform()->position() + engine::Vector3(0, 2, -2));
                if (engine::GameObject* cam = AppState::activeCamera.get()) e->transform()->lookAt(cam->transform()->position());
                e->setActive(true);
            }
        }
        co_await engine::nextFrame();
    }
    if (engine::GameObject* e = effectRef.get()) engine::destroy(e);
}

engine::Routine SkillExecuter::Boost_SplitKoins_Skill(std::shared_ptr<SkillActivation> activation,
                                                      SkillExecuterCallbackDel callback) {
    if (LevelController* r = run()) r->SplitKoins = true;
    // The wait starts from the authored time, whatever the activation held before.
    activation->currentDuration = activation->skillAsset->duration;  // no boost-time bonus
    while (activation->currentDuration > 0) {
        activation->currentDuration -= engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    if (LevelController* r = run()) r->SplitKoins = false;
    callBack(callback);
}

engine::Routine SkillExecuter::Boost_JetPack_Skill(std::shared_ptr<SkillActivation> activation,
                                                   SkillExecuterCallbackDel callback) {
    // Kept as a Ref because the jetpack is needed again after the waits and may be gone by then.
    engine::Ref<engine::GameObject> jetpack;
    if (MainCharacterController* v = vehicle()) jetpack = v->ActivateJetpack(activation->instance.get(), true);
    // the balloon wave's generator flies along
    if (LevelController* r = run())
        if (BalloonEnemyGenerator* g = r->BalloonEnemyGeneratorObject.get()) g->MoveObject(true);
    activation->currentDuration = activation->skillAsset->duration;  // no boost-time bonus
    // The flight is split at 2 seconds left: a duration of 10 gives 8 seconds of steady flight and
    // 2 of wobble, and one of 2 or less wobbles from the start.
    while (activation->currentDuration > 2) {
        activation->currentDuration -= engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    // the last two seconds wobble
    if (engine::GameObject* j = jetpack.get())
        if (auto* c = j->getComponent<JetPackController>()) c->StartWobble();
    if (MainCharacterController* v = vehicle())
        if (engine::GameObject* mount = v->JetPackPosition.get())
            if (mount->transform()->childCount() > 0) {
                engine::Transform* first = mount->transform()->getChild(0);
                if (auto* c = first->gameObject()->getComponent<JetPackController>()) c->setEnabled(true);
                // The particle systems sit on the children of the jetpack's first grandchild. Each
                // level is tested before getChild, so a shallower model is passed over.
                if (first->childCount() > 0 && first->getChild(0)->childCount() > 0)
                    for (engine::Transform* part : first->getChild(0)->getChild(0)->children())
                        if (auto* ps = part->gameObject()->getComponent<engine::ParticleSystem>()) ps->pause();
            }
    while (activation->currentDuration > 0) {
        activation->currentDuration -= engine::Time::deltaTime();
        co_await engine::nextFrame();
    }
    // The vehicle lets go and the balloon wave ends first; the jetpack starts its fall one frame
    // later, found through the kept reference.
    if (MainCharacterController* v = vehicle()) v->ActivateJetpack(nullptr, false);
    if (LevelController* r = run()) r->EndBalloonFlyEnemies();
    co_await engine::nextFrame();
    if (engine::GameObject* j = jetpack.get())
        if (auto* c = j->getComponent<JetPackController>()) c->CrashToGround();
    // the jetpack stays: it falls to the road on its own
    if (callback) callback(nullptr);
}

// Works in three stages: the start lifts the vehicle and saves the look of the open road in
// locals, which live on in the coroutine; the loop waits for the exit; the end puts the saved
// values back. Whatever the start changes needs its counterpart at the end, or the road keeps the
// tunnel's look.
engine::Routine SkillExecuter::Boost_Underground_Skill(std::shared_ptr<SkillActivation> activation,
                                                       SkillExecuterCallbackDel callback) {
    setGamePlayType(Gval::GAMEPLAYTYPE::UNDERGROUND);
    if (MainCharacterController* v = vehicle()) {
        v->ForceVehiclePositionToMiddleLane();
        // Read after the lane call, so x and z are written back as that call left them and only
        // the height becomes 35.
        const engine::Vector3 p = v->transform()->position();
        v->transform()->setPosition(engine::Vector3(p.x, 35, p.z));
        v->ForceVehiclePositionToHigherYPosition(35);
    }
    if (LevelController* r = run()) r->BlockChunkTypeSpawn = Gval::CHUNKTYPE::GAP;

    // the tunnel is dark: the sky and the fog take the underground colour until the way out
    engine::Camera* camera = runViewCamera();
    CurveAsset* curve = runCurve();
    // Both colours have to be copied before the dark one is written below, or there would be
    // nothing to return to.
    const engine::Color backgroundColor = camera ? camera->backgroundColor : engine::Color();
    const engine::Color fogColor = curve ? curve->_FogColor : engine::Color();
    engine::Ref<engine::GameObject> panorama;
    bool panoramaWasShown = false;
    if (LevelController* r = run())
        if (Camera_GameMode* mode = r->Camera_GameModeScript.get())
            if ((panorama = mode->Panorama.get())) {
                // The earlier state is remembered, so a panorama that was already hidden stays
                // hidden after the ride.
                panoramaWasShown = panorama->activeSelf();
                panorama->setActive(false);
            }
    ResLoad* res = ResLoad::instance.get();
    if (res && res->generalConfigsAsset) {
        const engine::Color dark = res->generalConfigsAsset->FogColor_UNDERGROUND;
        if (camera) camera->backgroundColor = dark;
        if (curve) curve->_FogColor = dark;
    }
    if (LevelController* r = run())
        if (engine::GameObject* holder = r->Main_Camera_Holder.get())
            if (auto t = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Game_Effect_Underground_Buff)) {
                engine::GameObject* buff = engine::instantiate(t, holder->transform()->position(),
                                                               holder->transform()->rotation(), holder->transform());
                // Placed in the camera holder's own space, so the effect keeps its spot in the
                // view while the holder moves; it is removed after 3 seconds.
                buff->transform()->setLocalPosition(engine::Vector3(0, -1.8f, 12.2f));
                engine::destroy(buff, 3);
            }
    if (MainCharacterController* v = vehicle()) v->CheckTerrainHeight();

    // duration is a distance here: entering at z 1000 with 500 puts the exit at 1500. The loop
    // below ends once 10 units or less are left, so from z 1490 on.
    const float targetDistanceToExit = vehicleZ() + activation->skillAsset->duration;
    showRoad(false);
    // As a root object the tunnel no longer depends on a parent that may be hidden, moved or
    // destroyed during the ride.
    transform()->setParent(nullptr);
    if (transform()->childCount() > 0)
        if (auto* spawner = transform()->getChild(0)->gameObject()->getComponent<CustomChunkSpawner>()) {
            LevelController* r = run();
            Camera_GameMode* mode = r ? r->Camera_GameModeScript.get() : nullptr;
            spawner->StartSpawning(mode ? mode->Camera_follow_object.get() : nullptr);
        }

    // the distance left, as measured in the frame before
    while (activation->currentDuration > 10) {
        activation->currentDuration = targetDistanceToExit - vehicleZ();
        co_await engine::nextFrame();
    }

    // the way back up
    setGamePlayType(Gval::GAMEPLAYTYPE::NORMAL);
    if (LevelController* r = run()) r->BlockChunkTypeSpawn = Gval::CHUNKTYPE::NONE;
    showRoad(true);
    if (engine::GameObject* p = panorama.get()) p->setActive(panoramaWasShown);
    // The camera and the curve are looked up again, since the pointers from before the ride may no
    // longer be valid after the waits.
    if (engine::Camera* c = runViewCamera()) c->backgroundColor = backgroundColor;
    if (CurveAsset* c = runCurve()) c->_FogColor = fogColor;
    if (MainCharacterController* v = vehicle()) v->CheckTerrainHeight();
    HudNotices::post(HudNotice::FlashBrightness);

    clearBlockersAroundVehicle();
    // The clearing is done a second time 12 frames later, to catch blockers that have turned up
    // since the road was shown again.
    int waitForFrames = 12;
    while (waitForFrames > 0) {
        --waitForFrames;
        co_await engine::nextFrame();
    }
    clearBlockersAroundVehicle();
    if (MainCharacterController* v = vehicle()) v->CheckTerrainHeight();
    // Switched off only after the last wait, when nothing is left that needs the object active.
    // The callback then gets null in place of the object.
    gameObject()->setActive(false);
    if (callback) callback(nullptr);
}

// ---------------------------------------------------------------------------------------------
// shooting

namespace {
constexpr float shotDestroyTime = 0.1f;  // seconds an ended shot stays
}  // namespace

void SkillExecuter::fireProjectile(const std::shared_ptr<engine::GameObject>& projectileTemplate) {
    if (!projectileTemplate) return;
    // The shot starts at the executer's position and faces its forward direction, so the shooter
    // has to be turned to its target beforehand.
    engine::GameObject* shot = engine::instantiate(projectileTemplate, transform()->position(),
                                                   engine::Quaternion::LookRotation(transform()->forward()));
    // the shot is given before the projectile's first physics step
    if (auto* p = shot->getComponent<ProjectileController>())
        p->myShootInfo = std::make_shared<ProjectileController::ShootInfo>(myTransform.get(), shotDestroyTime, 1);
}

engine::Routine SkillExecuter::Skill_Hunter_Shoot(std::shared_ptr<SkillActivation> activation,
                                                  SkillExecuterCallbackDel callback) {
    // Without a skill the routine ends and the callback is not called; a missing projectile
    // template only drops the shot, and the callback still comes.
    if (!activation || !activation->skillAsset) co_return;
    fireProjectile(ResLoad::loadEffectPrefab(activation->skillAsset->effectPrefabs));
    callBack(callback);
    co_await engine::nextFrame();
}

engine::Routine SkillExecuter::Skill_Squirrel_Shoot(std::shared_ptr<SkillActivation> activation,
                                                    SkillExecuterCallbackDel callback) {
    if (!activation || !activation->skillAsset) co_return;
    const float val1 = activation->skillAsset->val1;
    // Starting at the full interval puts the first bullet val1 seconds after the start. Each shot
    // sets it back to val1 and drops the overshoot, so shots are never closer together than that.
    float interval = val1;
    std::shared_ptr<engine::GameObject> bullet;
    while (activation->currentDuration > 0) {
        const float dt = engine::Time::deltaTime();
        interval -= dt;
        if (interval < 0) {
            // Loaded for the first shot and kept for the rest. After a failed load the pointer is
            // still empty, so the next shot tries again.
            if (!bullet) bullet = ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::gameprojetile_Squirrel_Bullet);
            fireProjectile(bullet);
            interval = val1;
            activation->currentDuration -= dt;
        }
        co_await engine::nextFrame();
    }
    callBack(callback);
}
