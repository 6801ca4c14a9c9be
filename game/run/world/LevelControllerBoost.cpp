// The run controller's boost meter, boost chests and balloon wave.

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayStateValues.h"
#include "game/run/actors/EnemyController.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/enemies/BalloonEnemyGenerator.h"
#include "game/run/enemies/BossFiringPattern.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/run/world/pickups/Boost_Chest.h"
#include "game/run/world/road/ChunkScript.h"
#include "game/run/world/road/RuntimeStaticBatchingForChildren.h"

namespace {

using GT = Gval::GLOBALTYPE;

constexpr float chestLifeTime = 20;       // seconds a placed chest waits for the vehicle
// The meter value left after an underground chest has been put off. Chests are offered above 99,
// so from 50 the meter must gain more than 49 again before the next offer.
constexpr float deferredUndergroundMeter = 50;
// Only a starting height: while BalloonFlyEnemies is set, BalloonFlyEnemyIntheAir replaces it with
// a height taken from the jetpack's ceiling.
constexpr float balloonSpawnHeight = 30;
constexpr float balloonLeftBehind = 50;   // balloons further behind the vehicle are removed

// Without a play state the run counts as NORMAL, so a missing state does not hold back the chests.
Gval::GAMEPLAYTYPE playType() {
    const PlayStateValues* state = AppState::playState();
    return state ? state->GamePlayType : Gval::GAMEPLAYTYPE::NORMAL;
}

const GeneralConfigsAsset* configs() {
    ResLoad* r = ResLoad::instance.get();
    return r ? r->generalConfigsAsset.get() : nullptr;
}

// Facing backward, toward the oncoming vehicle.
engine::Quaternion backward() { return engine::Quaternion::Euler(0, 180, 0); }

// The balloon functions read an exactly zero position as "none given", so a balloon cannot be sent
// to the world's origin on purpose.
bool isZero(engine::Vector3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Where the balloon generator is: its body when it has one, else its own object.
engine::Vector3 generatorBodyPosition(BalloonEnemyGenerator* gen) {
    if (!gen) return engine::Vector3();
    if (engine::Rigidbody* body = gen->myRigidbody.get()) return body->transform()->position();
    return gen->transform()->position();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// the meter

void LevelController::UpdateBoostValue(float value, bool resetValue) {
    // The reset comes before the check for a running boost, so the meter can be emptied even while
    // one is active. It also lowers the chest flag, which allows a new offer.
    if (resetValue) {
        boostValue = 0;
        boostChestAvailable = false;
        return;
    }
    // the meter stands still while a boost runs
    if (MainCharacterController* v = Gval::mainCharacterController.get(); v && v->isSkillActive(GT::Boost_Any)) return;
    // The value is not capped. If no chest can be placed at 100 it stays above 99, and each later
    // call tries again.
    boostValue += value;
    // no chest in the last quiet seconds before a boss, nor during a boss fight
    if (boostValue > 99 && !boostChestAvailable && playType() != Gval::GAMEPLAYTYPE::BOSS && !BossObject &&
        SpawnBossTime > StopSpawningCertainObjectsBeforeBossSpawnsTime) {
        // The flag goes up before the call because CheckSpawnBoost lowers it again when it fails.
        // Set afterwards, it would hide the failure and block further offers.
        boostChestAvailable = true;
        CheckSpawnBoost(newestChunk());
    }
}

// A random allowed boost that has not been offered since the list was last cleared; once every
// record has been offered the flags clear and the cycle begins again.
Gval::GLOBALTYPE LevelController::GetRandomBoostType(Gval::GLOBALTYPE ignoreBoost) {
    const int n = int(BoostsAvailableList.size());
    // CheckSpawnBoost takes None as "no chest" and reports no error for it.
    if (n == 0) return GT::None;
    const auto free = [&](int k) {
        return !BoostsAvailableList[size_t(k)].IsSpawned && BoostsAvailableList[size_t(k)].GlobalType != ignoreBoost;
    };
    int i = engine::Random::range(0, n);
    bool found = free(i);
    if (!found) {
        // From a taken record the search walks the list in a random direction. Adding n keeps the
        // index from going negative: with n = 4, i = 0 and d = -1 the next index is 3. After n
        // probes every record has been looked at once.
        const int d = engine::Random::range(0, 2) == 0 ? 1 : -1;
        for (int probe = 0; probe < n && !found; ++probe) {
            i = (i + d + n) % n;
            found = free(i);
        }
    }
    // Also reached when the one record not yet offered is the ignored boost, so the cycle can
    // restart before that boost has had its turn.
    if (!found) {
        for (BoostsSpawnStatus& s : BoostsAvailableList) s.IsSpawned = false;
        i = engine::Random::range(0, n);
        if (ignoreBoost != GT::None && BoostsAvailableList[size_t(i)].GlobalType == ignoreBoost) i = (i + 1) % n;
    }
    // Marked before the caller knows whether a chest can be placed, so a failed placement still
    // uses up this record's turn in the cycle.
    BoostsAvailableList[size_t(i)].IsSpawned = true;
    return BoostsAvailableList[size_t(i)].GlobalType;
}

// Places a boost chest at one of the chunk's extra positions. When no chest can be placed the
// chest flag is cleared again, so the meter offers one at its next tick.
void LevelController::CheckSpawnBoost(engine::GameObject* chunk) {
    ChunkScript* cs = chunk ? chunk->getComponent<ChunkScript>() : nullptr;
    const int at = cs ? cs->GetExtraSpawnPositionRandomIndex() : -1;
    engine::GameObject* spot = at >= 0 ? cs->Extra_positions[size_t(at)].get() : nullptr;
    // Covers a null chunk, a chunk without a ChunkScript, no usable extra position and a position
    // object that is gone. It returns before a boost is picked, so no record is marked and a
    // forced boost is kept for the next try.
    if (!spot) {
        boostChestAvailable = false;
        return;
    }

    GT kind = ForceCertainBoostSpawn;
    if (kind != GT::None) {
        // A forced boost is used up as soon as it is read, so it applies to one offer only.
        ForceCertainBoostSpawn = GT::None;
    } else {
        MainCharacterController* v = Gval::mainCharacterController.get();
        // At exactly 5 health the health boost is left out of the draw.
        kind = GetRandomBoostType(v && v->health == 5 ? GT::Boost_Gain_HP : GT::None);
    }
    // Applied after the draw, so it replaces a forced boost too, and the magnet is offered even
    // when the list of available boosts is empty.
    if (KoinCollectingOnly) kind = GT::Boost_Magnet;  // the koin-only run offers only the magnet

    // the chest's template first: a boost without one places nothing and changes nothing
    ResLoad* r = ResLoad::instance.get();
    std::shared_ptr<ItemAsset> asset = r && kind != GT::None ? r->getSkill(kind) : nullptr;
    // An asset whose type is named Boost_Magnet gives the path General/Boost_Magnet_Chest.
    const std::string path = asset ? "General/" + engine::enumName(asset->globalType) + "_Chest" : std::string();
    std::shared_ptr<engine::GameObject> chestTemplate = asset ? ResLoad::loadPrefab(path) : nullptr;
    if (!chestTemplate) {
        if (kind != GT::None)
            contentError("No boost chest template " + (asset ? "Prefabs/" + path : "for " + engine::enumName(kind)) +
                         ": no chest is placed");
        boostChestAvailable = false;
        return;
    }

    // The changes to the coming road and to the boost list wait until the template is known to
    // exist. The koin-only run skips them all.
    if (!KoinCollectingOnly) {
        switch (kind) {
        case GT::Boost_Fists: BlockChunkTypeSpawn = Gval::CHUNKTYPE::GAP; break;
        case GT::Boost_Magnet: ForceOneChunkTypeSpawn = Gval::CHUNKTYPE::LOOT; break;
        case GT::Boost_Gain_HP:
            // offered at most once per run
            for (auto it = BoostsAvailableList.begin(); it != BoostsAvailableList.end(); ++it)
                if (it->GlobalType == GT::Boost_Gain_HP) {
                    // The loop must stop here, since erasing makes its iterator invalid.
                    BoostsAvailableList.erase(it);
                    break;
                }
            break;
        // The wave is prepared when the chest is placed, but stepBalloonWave releases no balloons
        // until the generator's MoveObjectEnabled is set.
        case GT::Boost_Jetpack: InitBalloonFlyEnemies(); break;
        default: break;
        }
    }

    engine::GameObject* chest =
        engine::instantiate(chestTemplate, spot->transform()->position(), engine::Quaternion::identity());

    if (kind == GT::Boost_Underground) {
        if (cs->myChunkType == Gval::CHUNKTYPE::GAP) {
            // no tunnel over a gap: the next chest is this one, with the meter half full
            engine::destroy(chest);
            // Forcing the type makes the next offer skip the random draw, in which this boost is
            // already marked as offered.
            ForceCertainBoostSpawn = GT::Boost_Underground;
            boostValue = deferredUndergroundMeter;
            boostChestAvailable = false;
            return;
        }
        const float z = chunk->transform()->position().z;
        // This chest leaves the extra position for a fixed place 100 units past the chunk's origin
        // and 10 to the side. A mirrorObjectsValue of -1 puts it at x = -10.
        chest->transform()->setPosition(engine::Vector3(10 * cs->mirrorObjectsValue, 0, z + 100));
        ForceOneChunkTypeSpawn = Gval::CHUNKTYPE::STATIC;
    }

    // boostChestAvailable stays set from here on, so the meter offers no second chest until the
    // flag is cleared. A chest without the Boost_Chest script is removed by a timed destroy
    // instead.
    if (Boost_Chest* c = chest->getComponent<Boost_Chest>()) c->LifeTimeLeft = chestLifeTime;
    else engine::destroy(chest, chestLifeTime);
}

// ---------------------------------------------------------------------------------------------
// the balloon wave

void LevelController::InitBalloonFlyEnemies() {
    BalloonEnemyGenerator* gen = BalloonEnemyGeneratorObject.get();
    if (gen) gen->gameObject()->setActive(true);
    BalloonFlyEnemies = true;

    // the lanes of the wave's balloons come from one of the boss's firing patterns
    auto patterns = engine::Resources::loadAll<engine::GameObject>("Prefabs/General/BossFiringPatterns");
    // Emptied first, so that a failed load cannot leave the lanes of an earlier wave in use.
    BalloonPositionPattern.clear();
    if (!patterns.empty()) {
        const auto& pick = patterns[size_t(engine::Random::range(0, int(patterns.size())))];
        if (BossFiringPattern* p = pick ? pick->getComponent<BossFiringPattern>() : nullptr)
            BalloonPositionPattern = p->ProjectileFiringPositions;
    }
    if (BalloonPositionPattern.empty()) contentError("No firing pattern in Prefabs/General/BossFiringPatterns: the balloon wave spawns nothing");
    BalloonPositionPatternIndex = 0;

    // During the wave the hunters' balloons become children of this holder, not of the hunters, so
    // that they can be batched together. EndBalloonFlyEnemies destroys it.
    engine::GameObject* holder = engine::GameObject::create("BalloonStaticBatch");
    holder->transform()->setPosition(generatorBodyPosition(gen));
    auto* batch = holder->addComponent<RuntimeStaticBatchingForChildren>();
    if (gen) gen->TemporaryStaticBatchObject = batch;
}

// Ends the wave: stops the generator, pops the balloons still in the list and removes the shared
// holder. It also works without a generator, effect or audio.
void LevelController::EndBalloonFlyEnemies() {
    BalloonEnemyGenerator* gen = BalloonEnemyGeneratorObject.get();
    if (gen) {
        gen->MoveObject(false);
        gen->gameObject()->setActive(false);
    }
    BalloonFlyEnemies = false;

    AudioLoading* audio = AudioLoading::instance.get();
    PreloadedRuntimeResources* cache = PreloadedRuntimeResourcesScript.get();
    auto pop = cache ? cache->GetPreloadedEffectPrefab(ResLoad::EffectPrefabs::Effect_Balloon_Pop)
                     : ResLoad::loadEffectPrefab(ResLoad::EffectPrefabs::Effect_Balloon_Pop);
    for (const auto& ref : ActiveBalloonObjects) {
        engine::GameObject* o = ref.get();
        // Skips objects already gone or about to go, so those removed for being left behind do not
        // pop as well.
        if (!o || o->destroyPending()) continue;
        const engine::Vector3 p = o->transform()->position();
        if (pop) engine::destroy(engine::instantiate(pop, p + engine::Vector3(0, 4, 1), engine::Quaternion::identity()), 2);
        if (audio) audio->playAudioInSpot(p, AudioResLoad::SOUNDEFFCLIPS::game_effect_BalloonPop, 0.25f, false);
        engine::destroy(o);
    }
    ActiveBalloonObjects.clear();

    if (gen) {
        // The hunters' balloons hang under the holder, so destroying it takes away those that did
        // not go with their hunters.
        if (RuntimeStaticBatchingForChildren* holder = gen->TemporaryStaticBatchObject.get())
            engine::destroy(holder->gameObject());
        gen->TemporaryStaticBatchObject.reset();
    }
}

// Makes one flying object, either a hunter carrying a balloon or a points balloon, and returns it,
// or null when its template is missing.
engine::GameObject* LevelController::BalloonFlyEnemyIntheAir(engine::Vector3 pos, bool ForcePointsBalloon) {
    const GeneralConfigsAsset* g = configs();
    BalloonEnemyGenerator* gen = BalloonEnemyGeneratorObject.get();
    // Outside the wave there is no holder, and the balloon is parented to its hunter instead.
    RuntimeStaticBatchingForChildren* holder =
        BalloonFlyEnemies && gen ? gen->TemporaryStaticBatchObject.get() : nullptr;

    engine::GameObject* made = nullptr;
    EnemyController* hunter = nullptr;
    // The draw gives 0 to 10, so a hunter comes 7 times in 11. ForcePointsBalloon skips the draw
    // and takes this same hunter branch.
    if (ForcePointsBalloon || engine::Random::range(0, 11) < 7) {
        made = CreateBalloonFlyingEnemyObject(pos, hunter);
    } else if (g && g->BalloonEnemyPointObjects.size() > 3 && g->BalloonEnemyPointObjects[3]) {
        const engine::Vector3 from = gen ? gen->transform()->position() : pos;
        made = engine::instantiate(g->BalloonEnemyPointObjects[3], from, backward());
        if (!isZero(pos)) made->transform()->setPosition(pos);
    } else {
        contentError("No balloon object at index 3 of BalloonEnemyPointObjects");
    }
    // Leaving here does not restart the spawn timer, so a wave whose template is missing tries
    // again on the next step.
    if (!made) return nullptr;

    // during the wave the balloons float just under the jetpack's ceiling
    if (BalloonFlyEnemies) {
        engine::Vector3 p = made->transform()->position();
        // Only the height changes; the lane and the distance along the road stay as passed.
        // Without a config the ceiling counts as 50, which gives 47.5.
        p.y = (g ? g->JetPackFlyingCeiling : 50) * 0.95f;
        made->transform()->setPosition(p);
    }

    if (hunter && g && g->BalloonEnemyPointObjects.size() > 1) {
        // The upper bound leaves out the last entry: with four templates the draw is 0 to 2, and
        // index 3 stays for the points balloon. The size check above keeps the range from being
        // empty.
        const int k = engine::Random::range(0, int(g->BalloonEnemyPointObjects.size()) - 1);
        if (const auto& balloonTemplate = g->BalloonEnemyPointObjects[size_t(k)]) {
            engine::Transform* parent = holder ? holder->transform() : made->transform();
            engine::GameObject* balloon =
                engine::instantiate(balloonTemplate, made->transform()->position(), backward(), parent);
            balloon->transform()->translate(engine::Vector3(0, 4.5f, -1), engine::Space::Self);
            hunter->SetBalloonObjectReference(balloon);
        }
    }

    LastBalloonEnemySpawnedTime = LastBalloonEnemySpawnedResetTime;
    // Called after the new balloon has been parented, so that it is already among the holder's
    // children.
    if (holder) holder->StaticBatchObjects();
    ActiveBalloonObjects.push_back(made);
    return made;
}

// enemy stays null when no object is made or when the template has no EnemyController. In the
// second case the object is still returned, but the caller hangs no balloon on it.
engine::GameObject* LevelController::CreateBalloonFlyingEnemyObject(engine::Vector3 pos, EnemyController*& enemy) {
    enemy = nullptr;
    PreloadedRuntimeResources* cache = PreloadedRuntimeResourcesScript.get();
    std::shared_ptr<engine::GameObject> t = cache ? cache->GetPreloadedObject(EnemyType) : nullptr;
    // The preloaded copy is tried first, and the prefab is loaded only when there is none. An
    // EnemyType of None loads nothing and ends in the error below.
    if (!t && EnemyType != GT::None) t = ResLoad::loadPrefab("Characters/" + engine::enumName(EnemyType));
    if (!t) {
        contentError("No hunter template for the balloon wave (" + engine::enumName(EnemyType) + ")");
        return nullptr;
    }
    engine::GameObject* o = engine::instantiate(t, engine::Vector3(), backward());
    if (!isZero(pos)) o->transform()->setPosition(pos);

    // it hangs in the air: a free body without gravity
    engine::Rigidbody* body = o->getComponent<engine::Rigidbody>();
    if (!body) body = o->addComponent<engine::Rigidbody>();
    body->setIsKinematic(false);
    body->setUseGravity(false);

    if (EnemyController* e = o->getComponent<EnemyController>()) {
        // The hunter is only a target here: its movement, animation and script are switched off,
        // then its rotation is set again to face the vehicle.
        e->DisableMovement();
        if (engine::Animator* a = e->anim.get()) a->setEnabled(false);
        e->setEnabled(false);
        o->transform()->setRotation(backward());
        // the vehicle's jetpack meets it around the balloon
        auto* reach = o->addComponent<engine::SphereCollider>();
        reach->setIsTrigger(true);
        reach->setRadius(3.5f);
        // With a radius of 3.5 around a centre 10 up, the trigger spans local heights 6.5 to 13.5,
        // well above the hunter's own origin.
        reach->setCenter(engine::Vector3(0, 10, 0));
        enemy = e;
    }
    return o;
}

// Removes what the vehicle has passed, without effect or sound. The entries stay in the list, so
// its readers must skip dead references until the wave's end clears it.
void LevelController::CheckBalloonFlyingEnemiesDistanceDestroy() {
    const float playerZ = vehicleZ();
    for (const auto& ref : ActiveBalloonObjects) {
        engine::GameObject* o = ref.get();
        if (!o || o->destroyPending()) continue;
        // With the vehicle at z = 200, an object at 150 stays and one at 149 goes.
        if (playerZ - o->transform()->position().z <= balloonLeftBehind) continue;
        // During the wave the balloon belongs to the holder, so destroying the hunter alone would
        // leave it in the air.
        if (EnemyController* e = o->getComponent<EnemyController>()) e->DestroyBalloonObjectReference();
        engine::destroy(o);
    }
}

void LevelController::stepBalloonWave(float dt) {
    BalloonEnemyGenerator* gen = BalloonEnemyGeneratorObject.get();
    if (gen && gen->MoveObjectEnabled) {
        // The timer runs only while the generator moves. BalloonFlyEnemyIntheAir sets it back
        // after each object it makes.
        LastBalloonEnemySpawnedTime -= dt;
        if (LastBalloonEnemySpawnedTime <= 0 && !BalloonPositionPattern.empty()) {
            if (BalloonPositionPatternIndex < 0 || BalloonPositionPatternIndex >= int(BalloonPositionPattern.size()))
                BalloonPositionPatternIndex = 0;
            // Only the pattern's x is used, as the lane; the distance along the road comes from
            // the generator.
            const float x = BalloonPositionPattern[size_t(BalloonPositionPatternIndex)].x;
            BalloonFlyEnemyIntheAir(engine::Vector3(x, balloonSpawnHeight, generatorBodyPosition(gen).z), false);
            // The pattern repeats: with three positions the index goes 0, 1, 2 and back to 0. It
            // moves on even when nothing could be made.
            BalloonPositionPatternIndex = (BalloonPositionPatternIndex + 1) % int(BalloonPositionPattern.size());
        }
    }
    // Runs even when the generator stands still or is missing, so objects already in the air are
    // still cleared behind the vehicle.
    CheckBalloonFlyingEnemiesDistanceDestroy();
}
