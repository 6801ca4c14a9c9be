/*
 * Runs the boss character's defeat and its swing. killCharacter makes the ragdoll, adds the loot
 * and the knockout to the run's record, then spawns the chest and sends it ahead of the player.
 * AnimatorEventCall, registered by name, spawns the projectile and tells the boss's controller
 * which one it is. The controller is found through liveBoss, both for the swing and for the loot
 * of a first defeat.
 */
#include "game/run/enemies/Boss_Lumberjack.h"

#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Convert.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/run/world/pickups/PickupCredit.h"
#include "game/base/ResLoad.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/FlyingRagdollChecker.h"
#include "game/run/world/pickups/Collectable_BossLoot.h"
#include "game/run/world/props/DestroyObjectsInsideSphere.h"
#include "game/run/world/LevelController.h"

ENGINE_REGISTER(Boss_Lumberjack) {
    t.base<CharacterBase>();
    t.field("Projectile", &Boss_Lumberjack::Projectile);
    t.field("CollisionDirection", &Boss_Lumberjack::CollisionDirection);
    t.field("UpForce", &Boss_Lumberjack::UpForce);
    t.field("ExtraImpactForce", &Boss_Lumberjack::ExtraImpactForce);
    t.method("AnimatorEventCall", &Boss_Lumberjack::AnimatorEventCall);
}

namespace {

using engine::Vector3;

const char* const kLootTemplate = "Prefabs/General/Collectable_BossLoot";

// The controller of the run's live boss; without a run, the one this character belongs to.
BossController* liveBoss(const Boss_Lumberjack& character) {
    // The run's boss object is preferred; the parent lookup also serves when that object is gone
    // or carries no controller.
    if (LevelController* run = LevelController::instance.get())
        if (engine::GameObject* boss = run->BossObject.get())
            if (auto* c = boss->getComponent<BossController>()) return c;
    return character.getComponentInParent<BossController>();
}

// The koins the loot chest is worth: the boss kind's second base stat in a first fight, the
// configured default in a repeat fight (and when the kind has no second stat).
int lootValue(const Boss_Lumberjack& character, GamePlayData* record) {
    const GeneralConfigsAsset* configs = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    // Without loaded configs the default is read from a freshly built GeneralConfigsAsset, so the
    // loot has a value even then.
    const int fallback = configs ? configs->BossDefeatedDefaultReward : GeneralConfigsAsset().BossDefeatedDefaultReward;
    const LevelController* run = LevelController::instance.get();
    // Having no run counts as a repeat fight and pays the default.
    if (!run || !run->FirstTimeBossLoot) return fallback;
    // Marked before the stats are looked up, so a first defeat is recorded even when the loot
    // falls back to the default.
    if (record) record->BossDefeatedFirstTime = true;
    const BossController* boss = liveBoss(character);
    const CharacterInfoAsset* kind = boss ? boss->MyCharacterInfoAsset.get() : nullptr;
    const ItemAsset* stats = kind ? kind->myBaseStats.get() : nullptr;
    if (stats && stats->stats.size() >= 2) return engine::toInt(stats->stats[1].flatValue);
    engine::Log::error("Boss ", kind ? engine::enumName(kind->myType) : std::string("without a kind"),
                       ": its base stats have no second stat (the first-defeat loot); the loot pays the default ",
                       fallback);
    return fallback;
}

}  // namespace

void Boss_Lumberjack::awake() { setCommonAwakeSettings(Gval::GLOBALTYPE_FLAG::Nothing); }

bool Boss_Lumberjack::UpdateHealth(float, engine::GameObject*, engine::Vector3, float) { return true; }

void Boss_Lumberjack::killCharacter(engine::Vector3, engine::GameObject*) {
    // the ragdoll smashes everything it meets on its way down the road
    if (engine::GameObject* ragdoll = CreateRagdoll_Enemy(gameObject(), CollisionDirection, UpForce, ExtraImpactForce)) {
        // The checker goes on the spine bone, which is known only through the ragdoll's
        // ObjectGlobalInfo; if either is absent, the ragdoll flies without this checker.
        const auto* info = ragdoll->getComponent<ObjectGlobalInfo>();
        if (engine::GameObject* spineBone = info ? info->spine.get() : nullptr)
            spineBone->addComponent<FlyingRagdollChecker>()->DestroyEverything = true;
    }

    // the reward is the run's even when the chest cannot be shown
    GamePlayData* record = pickupcredit::runRecord();
    // Worked out even without a record, because the chest below still needs its amount; only the
    // totals are skipped then.
    const int value = lootValue(*this, record);
    if (record) {
        record->boss_loot_currency_reward += float(value);
        record->bosses_knockedout += 1;
    }

    auto chestTemplate = engine::Resources::load<engine::GameObject>(kLootTemplate);
    if (!chestTemplate) {
        engine::Log::once(engine::LogLevel::Error, std::string("No template ") + kLootTemplate + ": the boss loot is credited without its chest");
        return;
    }
    engine::GameObject* chest = engine::instantiate(chestTemplate, transform()->position(), engine::Quaternion::identity());
    auto* loot = chest->getComponent<Collectable_BossLoot>();
    if (loot) loot->LootAmount = value;
    const float playerZ = Gval::transform_player ? Gval::transform_player->transform()->position().z : 0;
    // The chest heads for the middle of the road's x axis at height 2, 200 further along z than
    // the player: a player at z 350 gives z 550. With no player the base is 0.
    if (loot) loot->MoveToPosition(Vector3(0, 2, playerZ + 200));
    if (auto* clearing = chest->getComponent<DestroyObjectsInsideSphere>()) clearing->DestroyObjects();
}

void Boss_Lumberjack::AnimatorEventCall() {
    if (!Projectile) {
        engine::Log::once(engine::LogLevel::Error, "Boss character " + gameObject()->name() + ": no Projectile, its swing throws nothing");
        return;
    }
    const Vector3 at = transform()->position();
    // The controller is given the instance id of the shot's transform, not of its game object, so
    // whatever compares against it must use the transform's id too.
    engine::GameObject* shot = engine::instantiate(Projectile, at, engine::Quaternion::identity());
    // the boss's own contacts let its swung projectile pass
    if (BossController* boss = liveBoss(*this)) boss->ProjectilePhaseTwoIdCreated = shot->transform()->instanceId();
    // Limits the shot's life to 5 s if nothing removes it sooner.
    engine::destroy(shot, 5);
    // Forward is a unit vector, so the effect appears one unit behind the point where the shot
    // spawns.
    ResLoad::instantiateEffectCallDestroy(ResLoad::EffectPrefabs::Boss_CharacterProjectileSpawnBuff_01,
                                          at - transform()->forward(), 2);
}
