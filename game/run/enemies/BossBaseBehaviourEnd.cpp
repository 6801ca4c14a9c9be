// The ends of a boss fight: the first phase's end, the koin burst and the defeat.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "game/base/AppState.h"
#include "game/base/GameClock.h"
#include "game/base/AudioLoading.h"
#include "game/base/ResLoad.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/CharacterBase.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/enemies/BossBaseBehaviour.h"
#include "game/run/enemies/BossController.h"
#include "game/run/enemies/BossDialogHandler.h"
#include "game/run/enemies/BossMenuRagdollEffects.h"
#include "game/run/world/HudNotice.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/run/world/pickups/Collebtable_Koin.h"
#include "game/run/world/road/ChunkScript.h"
#include "game/services/Analytics.h"

namespace {

using engine::Vector3;

UserData* userData() { return AppState::userData(); }

// The controller of the boss: the one linked when the boss was created, else the one beside it.
BossController* controllerOf(const BossBaseBehaviour& boss) {
    if (BossController* c = boss.BossControllerScript.get()) return c;
    return boss.getComponent<BossController>();
}

const CharacterInfoAsset* bossKind(const BossBaseBehaviour& boss) {
    const BossController* c = controllerOf(boss);
    return c ? c->MyCharacterInfoAsset.get() : nullptr;
}

}  // namespace

void BossBaseBehaviour::PreventBlockerSpawningWhenBossDead() {
    if (LevelController* run = LevelController::instance.get()) {
        // the chunks close ahead stay empty: the player is already on them
        const float vehicleZ = run->vehicleZ();
        if (engine::GameObject* road = run->TEMP_LevelPeaces.get())
            for (engine::Transform* c : road->transform()->children())
                if (ChunkScript* chunk = c->gameObject()->getComponent<ChunkScript>())
                    if (c->position().z - vehicleZ < 150) chunk->PreventAllSpawnings();
    }
    if (PlayStateValues* state = AppState::playState()) state->GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
}

void BossBaseBehaviour::PhaseOneIsOverBossDefaultSettings() {
    // a second explosion of the same vehicle (a late hit, a touch in the same frame) changes nothing
    if (PhaseOneEnded) return;
    PhaseOneEnded = true;

    // the second phase's trigger: it reaches the player once the boss has fallen back far enough
    if (auto* box = getComponent<engine::BoxCollider>()) {
        box->setSize(Vector3(10, 30, 14));
        box->setCenter(Vector3(0, 15, 116));
    }
    LevelController* run = LevelController::instance.get();
    if (run) run->UpdateBoostValue(0, true);
    PreventBlockerSpawningWhenBossDead();
    GameClock::slowDownTime(0.05f, 15, 2);

    // the shots still on the road go with the vehicle
    for (engine::Ref<engine::GameObject>& shot : LastFiredProjectiles) {
        if (engine::GameObject* s = shot.get()) engine::destroy(s);
        shot.reset();
    }

    if (auto* dialog = getComponent<BossDialogHandler>()) {
        std::string line;
        if (dialog->GetDialog(line)) HudNotices::post(HudNotice::BossBubble, {.text = line});
    }
    CreatePhaseOneRagdoll();
}

void BossBaseBehaviour::CreatePhaseOneRagdoll() {
    const CharacterInfoAsset* kind = bossKind(*this);
    if (!kind) {
        engine::Log::once(engine::LogLevel::Error, "Boss " + gameObject()->name() + ": no boss kind (MyCharacterInfoAsset), its vehicle leaves no wreck");
        return;
    }
    const std::string path = "Prefabs/Ragdolls/" + engine::enumName(kind->myType) + "_Ragdoll";
    auto wreck = engine::Resources::load<engine::GameObject>(path);
    if (!wreck) {
        engine::Log::once(engine::LogLevel::Error, "No template " + path + ": the boss's vehicle leaves no wreck");
        return;
    }
    const BossController* c = controllerOf(*this);
    const engine::Transform* models = c && c->BossModels ? c->BossModels.get() : transform();
    engine::GameObject* ragdoll = engine::instantiate(wreck, models->position(), models->rotation());
    if (auto* fx = ragdoll->getComponent<BossMenuRagdollEffects>()) fx->ExplodeBossPhaseOne();
}

namespace {

// One row of the koin burst: a falling koin for each direction, at the row's height.
void throwKoinRow(const std::shared_ptr<engine::GameObject>& koin, std::span<const Vector3> directions,
                  Vector3 targetPosition, int row) {
    const float height = 2 + 0.5f * float(row);
    const float along = float(row * BossBaseBehaviour::kKoinBurstRowSpacing);
    for (const Vector3& d : directions) {
        const Vector3 at(d.x, height, targetPosition.z + d.z + along);
        engine::GameObject* copy = engine::instantiate(koin, at, engine::Quaternion::identity());
        auto* body = copy->getComponent<engine::Rigidbody>();
        if (!body) body = copy->addComponent<engine::Rigidbody>();
        body->setUseGravity(true);
        body->setDrag(0.1f);
        if (auto* pickup = copy->getComponent<Collebtable_Koin>()) pickup->setAsFallingKoin();
    }
}

} // namespace

void BossBaseBehaviour::ThrowKoins(Vector3 targetPosition) {
    LevelController* run = LevelController::instance.get();
    std::shared_ptr<engine::GameObject> koin = run ? run->koin_prefab : nullptr;
    if (!koin) {
        engine::Log::once(engine::LogLevel::Error, "No koin template in the run: the boss's koin burst is left out");
        return;
    }
    // 34 rows, 3 apart along the road, each half a unit higher than the one before; the burst
    // always spreads over the middle of the road, whatever lane the target is in. The first rows
    // come at once, the others a few a frame, so that the defeat's frame does not build them all.
    const int now = std::min(kKoinBurstRowsPerFrame, kKoinBurstRows);
    for (int row = 0; row < now; ++row) throwKoinRow(koin, KoinBurstSpawnDirections, targetPosition, row);
    // the rest of the burst, a few rows a frame, from the run: it goes on when the boss is gone
    if (now < kKoinBurstRows) {
        run->startRoutine(run->spreadOverFrames(
            [koin, directions = KoinBurstSpawnDirections, targetPosition, row = now]() mutable {
                for (int n = 0; n < kKoinBurstRowsPerFrame && row < kKoinBurstRows; ++n, ++row)
                    throwKoinRow(koin, directions, targetPosition, row);
                return row < kKoinBurstRows;
            }));
    }
}

void BossBaseBehaviour::BossIsDefeatedUpdateDataAndCreateEndRagdollWithEffects() {
    // the loot, the counts and the theme are booked once, whatever touches follow
    if (Defeated) return;
    Defeated = true;

    PlayerProgress* progress = PlayerProgress::current();
    UserData* ud = userData();
    LevelController* run = LevelController::instance.get();
    TaskHandler* tasks = TaskHandler::instance.get();
    const CharacterInfoAsset* kind = bossKind(*this);
    using IV = UserData::IntValues;

    // the first defeat opens the theme this boss guards
    if (kind && progress && ud && progress->GetThemeProgressDataValue(kind->SpecialThemeBonus) < 0) {
        const Gval::THEME theme = kind->SpecialThemeBonus;
        // a locked theme opens at step 0: no mission vehicle comes with it
        progress->IncreaseThemeProgressValue(theme);

        Analytics::SessionStatisticsProgress spare;
        Analytics::SessionStatisticsProgress& report =
            Analytics::Analytics_SessionStatisticsProgress ? *Analytics::Analytics_SessionStatisticsProgress : spare;
        report.themeUnlocked = engine::enumName(theme);
        report.runcount_progress = ud->getInt(IV::RunCount);
        report.bossTryouts = ud->getInt(IV::BossTryouts);
        Analytics::sendProgressAnalytics(report);
        report = Analytics::SessionStatisticsProgress{};
        ud->setInt(IV::BossTryouts, 0);

        if (PlayStateValues* state = AppState::playState()) state->NewThemeOpened = theme;
        HudNotices::post(HudNotice::ThemeOpened, {.text = engine::enumName(theme)});
        if (themeOpened) themeOpened(theme);
        // the rest of the run is built in the new theme
        if (run) run->DynamiCallyChangeLevelGraphicsToDifferentTheme(theme);
    }

    // a boss-hunt week counts the boss
    const ProgressAsset::ProgressTargetsAndRewards hunt = tasks ? tasks->GetCurrentActiveWeeklyHunt()
                                                                : ProgressAsset::ProgressTargetsAndRewards{};
    const TaskBase::Task* huntTask = !hunt.tasks.empty() ? hunt.tasks[0].get() : nullptr;
    const bool bossHunt = huntTask && huntTask->taskType == Gval::TaskType::DEFEATBOSSES;
    if (bossHunt && kind) tasks->SetBossDefeated(kind->myType);
    if (tasks && progress && ud) tasks->SetNewNextBossAvailableTime(progress->GetSelectedTheme());

    // the character falls and leaves the loot; the boss object goes at the end of the frame
    engine::Transform* character = BossCharacter.get();
    const Vector3 at = character ? character->position() : transform()->position();
    if (CharacterBase* body = character ? character->gameObject()->getComponent<CharacterBase>() : nullptr)
        body->killCharacter(AppState::ForwardVector, Gval::transform_player.get());
    else
        engine::Log::once(engine::LogLevel::Error, "Boss " + gameObject()->name() + ": no boss character (BossCharacter), its defeat leaves no loot");
    if (SecondaryCharacterController* buddy = run ? run->SecondaryCharacterConrollerScript.get() : nullptr)
        buddy->DisabledRagdollThrowTime = 2;
    engine::destroy(gameObject());

    for (const Vector3& p : {at, at + Vector3::right(), at - Vector3::right()})
        PreloadedRuntimeResources::instantiateRunEffect(ResLoad::EffectPrefabs::Game_effect_hit_01, p, 1);
    if (AudioLoading* audio = AudioLoading::instance.get())
        audio->playAudioInSpot(at, AudioResLoad::SOUNDEFFCLIPS::game_hit_human, 1, false);
    GameClock::slowDownTime(0.05f, 15, 3);

    // the hunt's goal reached and not yet claimed: the menu button shows it
    if (bossHunt && ud) {
        const int goal = huntTask->completionMax;
        const int beaten = std::min(std::max(tasks->GetBossDefeatedCount(), 0), goal);
        if (beaten >= goal && ud->getInt(IV::Defeated_WeeklyBosses) != -2 && menuNews) menuNews();
    }
    if (tasks) tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_defeataboss, 100);
}
