/*
 * Drives one run: it sets the run up when created, lays road chunks ahead of the vehicle and steps
 * the countdown, the boss timer and the record check. awake fixes the theme, the level template
 * and the vehicle early because the later set-up reads them; start sorts the template's chunks by
 * kind and lays the first three. After that update compares the vehicle's z with the newest chunk,
 * and a new chunk is chosen, checked for faults, copied and put at the end of the road. The ground
 * comes from a separate pool whose rotation holds at most four. Errors in authored content are
 * logged once per text.
 */
#include "game/run/world/LevelController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/base/AppState.h"
#include "game/base/AudioLoading.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GameClock.h"
#include "game/base/Loc.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/CharacterBase.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/actors/SecondaryCharacterController.h"
#include "game/run/actors/SkillActivation.h"
#include "game/progression/SkillAsset.h"
#include "game/run/actors/SkillExecuter.h"
#include "game/run/enemies/BalloonEnemyGenerator.h"
#include "game/run/enemies/BossController.h"
#include "game/run/world/CurveAsset.h"
#include "game/run/world/HudNotice.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/run/world/cameras/Camera_GameMode.h"
#include "game/run/world/road/ChunkScript.h"
#include "game/run/world/road/Chunk_Terrain_Objects_Randomizer.h"
#include "game/run/world/road/LevelTemplate.h"
#include "game/ui/framework/EventHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/TutorialAsset.h"
#include "game/ui/framework/TutorialSettings.h"

using IV = UserData::IntValues;

// Each entry pairs a string with a member, so renaming the member leaves the registered name as it
// is. startDelay and SpawnBossTime are only starting values: the first tutorial run replaces the
// one, a boss that is due the other.
ENGINE_REGISTER(LevelController) {
    t.base<engine::Behaviour>();
    t.field("Main_Camera_Holder", &LevelController::Main_Camera_Holder);
    t.field("CineMachineObjects", &LevelController::CineMachineObjects);
    t.field("CineMachineObjects_EndLookAt", &LevelController::CineMachineObjects_EndLookAt);
    t.field("Buddy_Start_SpawnPosition", &LevelController::Buddy_Start_SpawnPosition);
    t.field("levelTemplateInstance", &LevelController::levelTemplateInstance);
    t.field("TEMP_LevelPeaces", &LevelController::TEMP_LevelPeaces);
    t.field("TEMP_TerrainChunks", &LevelController::TEMP_TerrainChunks);
    t.field("Terrain_Start_Chunk", &LevelController::Terrain_Start_Chunk);
    t.field("PowerTotemSkillExecuter", &LevelController::PowerTotemSkillExecuter);
    t.field("BalloonEnemyGeneratorObject", &LevelController::BalloonEnemyGeneratorObject);
    t.field("leftLimit", &LevelController::leftLimit);
    t.field("rightLimit", &LevelController::rightLimit);
    t.field("FlyingGamePlayKoin", &LevelController::FlyingGamePlayKoin);
    t.field("Game_Effect_SplitKoins", &LevelController::Game_Effect_SplitKoins);
    t.field("RandomLevelPeaces", &LevelController::RandomLevelPeaces);
    t.field("startDelay", &LevelController::startDelay);
    t.field("SpawnBossTime", &LevelController::SpawnBossTime);
    t.field("StopSpawningCertainObjectsBeforeBossSpawnsTime", &LevelController::StopSpawningCertainObjectsBeforeBossSpawnsTime);
    t.field("ForceOneChunkTypeSpawn", &LevelController::ForceOneChunkTypeSpawn);
    t.field("BlockChunkTypeSpawn", &LevelController::BlockChunkTypeSpawn);
    t.field("vehicleSpeed", &LevelController::vehicleSpeed);
}

namespace {

// Null when there is no Settings instance or it has no features; callers test the pointer and then
// go on as if no switch were set.
const FeatureOnOff* features() {
    Settings* s = Settings::instance.get();
    return s ? s->features.get() : nullptr;
}

const GeneralConfigsAsset* configs() {
    ResLoad* r = ResLoad::instance.get();
    return r ? r->generalConfigsAsset.get() : nullptr;
}

UserData* userData() { return AppState::userData(); }

// Reads 0 when there is no user data, so a missing record looks like a player with no runs, no
// currency and no record score.
int slot(IV v) {
    UserData* ud = userData();
    return ud ? ud->getInt(v) : 0;
}

// Without a play state the answer is NORMAL, so the chunk choice and the boss timer work as in an
// ordinary run.
Gval::GAMEPLAYTYPE playType() {
    if (AppState::playState()) return AppState::playState()->GamePlayType;
    return Gval::GAMEPLAYTYPE::NORMAL;
}

bool firstGameplayTutorial() {
    return EventHandler::currentTutorialAsset &&
           EventHandler::currentTutorialAsset->tutorialType == Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY;
}

PlayerProgress* progress() { return PlayerProgress::current(); }

// WOODS stands in only for a missing player record. A record without a theme yet still gives NONE,
// so a caller has to test the result with playableTheme or against the size of its table.
Gval::THEME selectedTheme() { return progress() ? progress()->GetSelectedTheme() : Gval::THEME::WOODS; }

// One of the six themes (a record without a theme yet holds NONE).
bool playableTheme(Gval::THEME t) { return t != Gval::THEME::NONE && t != Gval::THEME::LAST; }

ChunkScript* chunkOf(engine::Transform* t) { return t ? t->gameObject()->getComponent<ChunkScript>() : nullptr; }

} // namespace

// What the tasks ask of the run.
namespace {
// The constant exists to run this lambda during static initialisation. The hooks look up
// LevelController::instance at each call, so they can be installed long before a run exists and
// stay valid from one run to the next.
[[maybe_unused]] const bool taskHooksInstalled = [] {
    TaskHandler::runHooks.running = [] { return bool(LevelController::instance); };
    // Progress counts while a run exists, its flag is on and the vehicle is not marked killed. A
    // missing vehicle or missing info counts as not killed, so then the flag alone decides.
    TaskHandler::runHooks.addsToThemeMissions = [] {
        LevelController* run = LevelController::instance.get();
        if (!run || !run->AddProgressToThemeMissions) return false;
        MainCharacterController* vehicle = Gval::mainCharacterController.get();
        const ObjectGlobalInfo* info = vehicle ? vehicle->myObjectGlobalInfo.get() : nullptr;
        return !(info && info->killed);
    };
    TaskHandler::runHooks.preloadedSprite = [](ResLoad::PreloadedGameResourceId id) -> std::shared_ptr<engine::Sprite> {
        LevelController* run = LevelController::instance.get();
        PreloadedRuntimeResources* preloaded = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
        return preloaded ? preloaded->GetPreloadedSprite(id) : nullptr;
    };
    return true;
}();
} // namespace

// Room for the four grounds that registerGround keeps in rotation, so the list need not grow its
// storage during the run.
LevelController::LevelController() { TerrainChunkRotationList.reserve(4); }

// ---------------------------------------------------------------------------------------------
// set-up, when the controller is created

void LevelController::awake() {
    // the theme and the instance first: everything below reads them
    CurrentTheme = selectedTheme();
    // Set before the first notice is posted, so a listener that looks up the controller on
    // RunBegins finds it.
    instance = this;
    PreloadedRuntimeResourcesScript = getComponent<PreloadedRuntimeResources>();
    PlayerProgress* player = progress();
    const GeneralConfigsAsset* g = configs();

    // the run's display makes itself known (MenuCanvas_game_charactersScript)
    HudNotices::post(HudNotice::RunBegins);
    if (engine::GameObject* holder = Main_Camera_Holder.get()) Camera_GameModeScript = holder->getComponent<Camera_GameMode>();

    // the theme's lighting
    if (Camera_GameMode* cam = Camera_GameModeScript.get())
        if (g && size_t(CurrentTheme) < g->themeObjectAndAmbientLightingColors.size())
            cam->LightingColors = g->themeObjectAndAmbientLightingColors[size_t(CurrentTheme)];

    // a fresh run record
    if (GamePlayData* record = AppState::beginRun()) record->currencyAtStart = float(slot(IV::Currency));
    // the first run with the tutorial does not count
    const FeatureOnOff* f = features();
    if ((f && f->DisableTutorial_GamePlay) || slot(IV::RunCount) > 0)
        if (MenuController* menu = MenuController::instance.get()) menu->IncreaseRunCount();

    RandomNewChunkTypeInstantiationIndex();
    // The cast turns a negative theme value into a huge number, so this one comparison rejects
    // both ends of the range. Without an entry the increments keep the values they had.
    if (g && size_t(CurrentTheme) < g->ThemesChunkInstantiationInc.size())
        ThemeChunkInstantiationIncValues = g->ThemesChunkInstantiationInc[size_t(CurrentTheme)];
    chunkInstantiationInc = {};

    // The holder's first child becomes the active camera; a holder without children leaves the
    // active camera alone.
    if (engine::GameObject* holder = Main_Camera_Holder.get())
        if (holder->transform()->childCount() > 0) AppState::activeCamera = holder->transform()->getChild(0)->gameObject();

    if (firstGameplayTutorial()) {
        // These values have to be set before InstantiateAndSetPlayerCharacter, which places the
        // vehicle at startOffsetXPosition. The tutorial run also takes its own template and skips
        // the boss check.
        showRecord = false;
        startOffsetXPosition = 0;
        startDelay = 1;
        TutorialSettings::tutorialInitialSettings(Gval::TUTORIALTYPE::TUTORIAL_FIRST_GAMEPLAY);
        levelBlocks = ResLoad::loadPrefab("Level/Tutorial_Level");
    } else {
        // Only the first level block is used. If there is none, levelBlocks is not assigned here,
        // and SetChunkLists reports a template that is still null.
        if (const auto* blocks = AppState::levelBlocks(); blocks && !blocks->empty()) levelBlocks = (*blocks)[0];
        CheckBossAvailability();
    }

    // Fills Gval::transform_player and Gval::mainCharacterController, which the effects, the
    // ragdolls and the frame step read, so it has to come before them.
    InstantiateAndSetPlayerCharacter();

    if (engine::GameObject* lt = levelTemplateInstance.get()) levelTemplateScript = lt->getComponent<LevelTemplate>();
    // Stands in for the chunk before the first one. A first chunk of length 100 is therefore
    // placed 200 / 2 + 100 / 2 = 150 further than the starting position.
    prevChunkLength = 200;
    originalEndDelay = endDelay;

    // the run's effects play on the scene's sources tagged "ao"
    if (AudioLoading::instance) AudioLoading::instance->getAllAudioSourcesOnScene();
    if (GamePlayData* record = AppState::run()) record->runDataAvailable = true;

    koin_prefab = ResLoad::loadPrefab("General/Koin");
    Collectable_Letter_Object = ResLoad::loadPrefab("General/Collectable_Letter");
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    // The effect starts two units ahead of the vehicle's first item position, else of the vehicle,
    // else of the origin. It hangs on the vehicle's third extra transform if there is one, and
    // stays unparented otherwise.
    if (auto fx = ResLoad::loadPrefab("Effects/Game_Effect_CollectedKoin")) {
        engine::Vector3 at = vehicle ? vehicle->transform()->position() : engine::Vector3();
        if (vehicle && vehicle->itemPositions && vehicle->itemPositions->transform()->childCount() > 0)
            at = vehicle->itemPositions->transform()->getChild(0)->position();
        engine::GameObject* copy = engine::instantiate(fx, at + AppState::ForwardVector * 2.0f, engine::Quaternion::identity());
        if (vehicle && vehicle->extraTransforms.size() > 2 && vehicle->extraTransforms[2])
            copy->transform()->setParent(vehicle->extraTransforms[2]->transform(), true);
        Game_Effect_CollectedKoin = copy;
    }
    // One copy is made now and parked at z -300, behind the start, so that the run can reuse it
    // instead of making its own.
    if (auto fx = ResLoad::loadPrefab("Effects/Game_Effect_VehicleBounce"))
        Game_Effect_VehicleBounce = engine::instantiate(fx, engine::Vector3(0, 0, -300), engine::Quaternion::identity());

    // GetCorrectTerrainLayoutChunk returns null while the pool is empty, so the pool has to be
    // filled before the first chunk or the first frame asks for ground.
    Pool_TerrainChunkGrounds();

    if (PreloadedRuntimeResources* p = PreloadedRuntimeResourcesScript.get()) {
        p->PreloadAssets();
        p->PreloadResources_Objects();
        p->PreloadResources_Effects();
    }

    // Has to come before the letter and diamond distance is worked out below: it sets
    // Daily_COLLECTLETTERS_active_index, and the listener of its notice may turn this into a
    // koin-only run.
    CheckDailyBonuses();
    CheckActiveThemePowerTotemBonuses();

    // the boosts this player may meet
    BoostsAvailableList.clear();
    if (ResLoad* r = ResLoad::instance.get()) {
        int runs = slot(IV::RunCount), record = slot(IV::RecordScore);
        // The jetpack needs 10 runs or a record of 5000, and in both cases a city progress of at
        // least 0. The underground boost needs 5 runs or a record of 2500 and is left out in the
        // mine. Other boosts go in without a condition.
        for (Gval::GLOBALTYPE boost : r->boostGlobalTypes) {
            if (boost == Gval::GLOBALTYPE::Boost_Jetpack &&
                !((runs > 9 || record >= 5000) && slot(IV::Progress_THEME_CITY) >= 0))
                continue;
            if (boost == Gval::GLOBALTYPE::Boost_Underground && !(runs > 4 || record >= 2500)) continue;
            if (boost == Gval::GLOBALTYPE::Boost_Underground && CurrentTheme == Gval::THEME::MINE) continue;
            BoostsAvailableList.push_back({false, boost});
        }
    }

    // where the first daily letter or diamond goes
    TaskHandler* tasks = TaskHandler::instance.get();
    // A longer word brings its letters closer together: 5 letters give 12 - 5 = 7 times 200 to
    // 300, so the first comes after about 1400 to 2100. InstantiateNewChunkPeace uses the same
    // formula for the following ones.
    if (KoinCollectingOnly) SpecialItemSpawnDistance = float(engine::Random::range(3000, 4000));
    else if (Daily_COLLECTLETTERS_active_index >= 0 && tasks)
        SpecialItemSpawnDistance = float((12 - int(tasks->DailyWord.size())) * engine::Random::range(200, 300));

    // the weekly-hunt enemy waits somewhere along this run
    const auto weekly = tasks && tasks->weeklyPlayerEventTasks && !tasks->weeklyPlayerEventTasks->tasks.empty()
                            ? tasks->weeklyPlayerEventTasks->tasks[0]
                            : nullptr;
    // All of these must hold: the waiting time is over on the server's clock, the enemy is marked
    // available for this very theme, the weekly task is still open, and no tutorial is running.
    if (weekly &&
        NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() >= slot(IV::Next_WeeklyHuntEnemy_Available_Time) &&
        slot(IV::WeeklyHuntEnemy_Available) == 1 && int(CurrentTheme) == slot(IV::WeeklyHuntEnemy_Available_Theme) &&
        !weekly->completed && !EventHandler::currentTutorialAsset) {
        SpawnWeeklyHuntEnemy = true;
        SpawnWeeklyHuntEnemyDistance = float(engine::Random::range(500, 3000));
    }

    // the theme's missions of its current progress step, with the progress kept so far
    if (player && tasks) {
        // From step 6 on the theme has no missions here, and the switch is turned off explicitly
        // because TaskHandler outlives this block and could still hold the value of an earlier
        // run.
        if (player->GetThemeProgressDataValue(CurrentTheme) < 6) {
            if (!tasks->ThemeBasedTasks) tasks->ThemeBasedTasks = std::make_shared<PlayerTasks>();
            tasks->ThemeBasedTasks->tasks = player->GetThemeTasksFromAsset(CurrentTheme);
            player->UpdateThemeBasedTaskValuesDuringGameplay(CurrentTheme, tasks->ThemeBasedTasks->tasks);
            tasks->GamePlay_ThemeBasedTasksEnabled = true;
        } else {
            tasks->GamePlay_ThemeBasedTasksEnabled = false;
        }
    }

    // the fear this run adds to the theme; a player with one open theme gains it three times as fast
    if (GamePlayData* record = AppState::run(); record && player && slot(IV::Feature_FearFactor_Enabled) == 1 && g) {
        GamePlayData& run = *record;
        // A configured multiplier of 1 gives 2 per run, or 6 while only one theme is open.
        run.FearFactorIncValue = g->MultiplierDailyFearFactorBonus * 2.0f;
        if (player->ThemesUnlockedCount() == 1) run.FearFactorIncValue *= 3.0f;
        run.FearFactorCurrentTheme = int(player->GetThemeFearFactor(CurrentTheme));
        run.fearFactorMaxedOut = run.FearFactorCurrentTheme >= player->GetThemeFearFactorMaxValue(CurrentTheme);
        IncreaseFearFactorValue = true;
    }

    // Fetched during set-up, so the end of the run does not have to look it up.
    EndCrashSkybox = ResLoad::GetSkyboxMaterial(CurrentTheme);

    // The rider made by InstantiateAndSetPlayerCharacter is expected in this list by now; with an
    // empty list there is no buddy script and no rider ragdoll, and the later steps test for that.
    if (!buddiesOnRideList.empty())
        if (ObjectGlobalInfo* buddy = buddiesOnRideList[0].get())
            SecondaryCharacterConrollerScript = buddy->getComponent<SecondaryCharacterController>();

    // the crash ragdolls of the rider and the vehicle, made now and kept hidden until a crash
    if (!buddiesOnRideList.empty())
        if (engine::GameObject* r = CharacterBase::CreateRagdoll_Player(buddiesOnRideList[0].get(), nullptr, {}, true)) {
            r->setActive(false);
            PreloadedCharacterRagdoll = r;
        }
    // CreateRagdoll_Vehicle hands the object back through its last parameter and reports success
    // by its result, so r is declared as null inside the condition itself.
    if (MainCharacterController* v = Gval::mainCharacterController.get())
        if (engine::GameObject* r = nullptr; CharacterBase::CreateRagdoll_Vehicle(v->myObjectGlobalInfo.get(), nullptr, {}, true, r)) {
            r->setActive(false);
            PreloadedVehicleRagdoll = r;
        }

    // the crash cameras are switched on once here and off on the first frame
    for (const auto& c : CineMachineObjects)
        if (c) c->setActive(true);
    if (CineMachineObjects_EndLookAt) CineMachineObjects_EndLookAt->setActive(true);

    // The start area is left standing for 20 seconds, while the run gets away from it.
    if (Terrain_Start_Chunk) engine::destroy(Terrain_Start_Chunk.get(), 20.0f);

    if (firstGameplayTutorial()) {
        // Has to stay below the fear factor block, which sets IncreaseFearFactorValue to true;
        // placed earlier, the tutorial's value would be overwritten.
        IncreaseFearFactorValue = false;
        AddProgressToThemeMissions = false;
    }
    // theme missions count only once the theme's treasure is available again
    if (CurrentTheme != Gval::THEME::MINE && playableTheme(CurrentTheme)) {
        // The slot's name is put together from the theme's enum name, so renaming a theme or its
        // slot breaks the link without a compile error. A theme without such a slot keeps its
        // missions counting.
        if (auto s = UserData::findIntSlot("Next_TreasureAvailable_" + engine::enumName(CurrentTheme)))
            if (NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() < slot(*s)) AddProgressToThemeMissions = false;
    }
}

// Decides whether this run may have a boss and when. The fight that unlocks the next theme has
// priority; a repeat fight is looked at only if that one is not due. When neither applies
// CanSpawnBoss is not touched, and the timer in update stays idle as long as it is false.
void LevelController::CheckBossAvailability() {
    PlayerProgress* player = progress();
    if (!player) return;
    if (player->IsBossAvailableOnThemeForNextThemeUnlock(CurrentTheme)) {
        // the first fight: it comes soon, announced and in slow motion
        SpawnBossTime = 25;
        CanSpawnBoss = true;
        BossAsset = player->GetBossAsset(CurrentTheme);
        // The asset may be missing or have no lines to speak; then the bubble is left out, but the
        // slow motion and the loot flag below still apply.
        if (BossAsset && !BossAsset->dialogs.empty()) {
            HudNoticeArgs speech;
            speech.text = Loc::getString(BossAsset->dialogs[0]);
            HudNotices::post(HudNotice::BossBubble, speech);
        }
        GameClock::slowDownTime(0.05f, 15, 3);
        FirstTimeBossLoot = true;
    } else if (player->BossDefeatedAndAvailableOnThemeByRandom(CurrentTheme) && player->IsBossUnBroken(CurrentTheme)) {
        // a repeat fight, once the boss's cool-down has passed
        if (auto boss = player->GetBossAsset(CurrentTheme)) {
            BossAsset = boss;
            CanSpawnBoss = true;
            FirstTimeBossLoot = false;
            // A repeat fight starts at a random moment between 25 and 50 seconds, where the first
            // fight has a fixed 25.
            SpawnBossTime = engine::Random::range(25.0f, 50.0f);
        }
    }
}

// Creates the vehicle and then the rider. Without ResLoad or a selected vehicle, or when the
// template cannot be loaded, it returns early and leaves both global references unassigned, which
// is why the code after it tests them.
void LevelController::InstantiateAndSetPlayerCharacter() {
    const std::shared_ptr<CharacterData> chosen = AppState::selectedVehicle();
    ResLoad* r = ResLoad::instance.get();
    if (!r || !chosen) return;
    Gval::GLOBALTYPE kind = chosen->globalType;
    auto t = r->prefabs ? r->prefabs->getPrefab(kind) : nullptr;
    // The first lookup finds a prefab that is already loaded. Only a miss loads it on the spot,
    // after which the lookup is repeated.
    if (!t && r->prefabs && r->prefabs->loadPrefabImmediate(kind)) t = r->prefabs->getPrefab(kind);
    if (!t) {
        engine::Log::error("The vehicle template of ", engine::enumName(kind), " is missing");
        return;
    }
    engine::GameObject* v = engine::instantiate(t, engine::Vector3(startOffsetXPosition, 0.5f, 0), engine::Quaternion::identity());
    if (auto* c = v->getComponent<CharacterBase>()) c->myData = chosen;
    Gval::transform_player = v;
    Gval::mainCharacterController = v->getComponent<MainCharacterController>();
    if (MainCharacterController* m = Gval::mainCharacterController.get()) {
        // The current and the target position both get the spawn offset, so they agree with where
        // the vehicle stands. Setting just one would leave a sideways distance to cover at the
        // start.
        m->current_X_axel_position = startOffsetXPosition;
        m->targetOffset.x = startOffsetXPosition;
    }
    // The rider is optional: without a selected character or its prefab the vehicle goes alone.
    // Without a spawn marker the rider is placed at the origin.
    if (const std::shared_ptr<CharacterData> rider = AppState::selectedCharacter()) {
        auto buddy = ResLoad::loadPrefab("Characters/" + engine::enumName(rider->globalType));
        if (buddy) {
            engine::Transform* at = Buddy_Start_SpawnPosition ? Buddy_Start_SpawnPosition->transform() : nullptr;
            engine::instantiate(buddy, at ? at->position() : engine::Vector3(), at ? at->rotation() : engine::Quaternion::identity());
        }
    }
}

// Notes at which place in the daily list each of the four task types stands, so later code can go
// straight to it. If two tasks share a type, the later one wins.
void LevelController::CheckDailyBonuses() {
    TaskHandler* tasks = TaskHandler::instance.get();
    if (!tasks || !tasks->dailyPlayerEventTasks) return;
    const auto& daily = tasks->dailyPlayerEventTasks->tasks;
    for (size_t i = 0; i < daily.size(); ++i) {
        // A negative progress marks a task that takes no part in this run; its index is not
        // recorded.
        if (!daily[i] || daily[i]->progress < 0) continue;
        switch (daily[i]->taskType) {
        case Gval::TaskType::COLLECTKOINS: Daily_COLLECTKOIN_active_index = int(i); break;
        case Gval::TaskType::REACHDISTANCE: Daily_REACHDISTANCE_active_index = int(i); break;
        case Gval::TaskType::COLLECTPOWERUPS: Daily_COLLECTPOWERUPS_active_index = int(i); break;
        case Gval::TaskType::COLLECTLETTERS: Daily_COLLECTLETTERS_active_index = firstGameplayTutorial() ? -1 : int(i); break;
        default: break;
        }
    }
    // the HUD applies the tasks' start bonuses; it may make this a koin-only run
    HudNotices::post(HudNotice::DailyBonusesFound);
}

// One enum name serves twice: as the integer slot that holds the totem's level and as the file
// name of its item. A totem for which either is missing is passed over, and the loop goes on with
// the next theme.
void LevelController::CheckActiveThemePowerTotemBonuses() {
    // every theme's completed totem (level 5 and up) runs its skill on the totem executer
    ResLoad* r = ResLoad::instance.get();
    UserData* ud = userData();
    SkillExecuter* executer = PowerTotemSkillExecuter ? PowerTotemSkillExecuter->getComponent<SkillExecuter>() : nullptr;
    if (!r || !r->themeAssetObjects || !ud || !executer) return;
    for (const auto& theme : r->themeAssetObjects->themeObjectDefinitions) {
        if (theme.TotemType == Gval::GLOBALTYPE::None) continue;
        const std::string name = engine::enumName(theme.TotemType);
        const auto levelSlot = engine::enumTryParse<IV>(name);
        if (!levelSlot || ud->getInt(*levelSlot) < 5) continue;
        auto item = engine::Resources::load<ItemAsset>("XFiles/PowerTotems/" + name);
        if (!item || item->stats.empty() || !item->stats[0].skillAsset) continue;  // a missing totem is skipped
        // All totems share one executer, and each gets an activation of its own built from the
        // first entry of the item's stats.
        executer->ExecuteSkill(std::make_shared<SkillActivation>(item->stats[0].skillAsset, item));
    }
}

// ---------------------------------------------------------------------------------------------
// first frame and frame step

void LevelController::start() {
    // The lists have to be filled first, as the chunk choice reads them. Three chunks give the
    // vehicle some road before CheckPlayerPosition adds one at a time.
    SetChunkLists();
    for (int i = 0; i < 3; ++i) InstantiateNewChunkPeace();
}

void LevelController::update() {
    const float dt = engine::Time::deltaTime();
    MainCharacterController* vehicle = Gval::mainCharacterController.get();

    // the start area's ground on the second frame
    if (DelayedStartTerrainChunkInstantiationFrameCount > 0 && DelayedStartTerrainChunkInstantiationFrameCount-- == 1)
        if (engine::GameObject* ground = GetCorrectTerrainLayoutChunk(false))
            ground->transform()->setPositionAndRotation(engine::Vector3(), engine::Quaternion::identity());

    // Under flat ambient light, or once the vehicle has no health left, this step is skipped and
    // the lighting stays as it was last set.
    if (engine::RenderSettings::ambientMode() != engine::AmbientMode::Flat && vehicle && vehicle->health > 0)
        if (Camera_GameMode* cam = Camera_GameModeScript.get()) cam->SetLighting();

    // These values fade towards 0 by a share of what is left, not by a fixed amount. At a frame
    // time of 0.02 the first factor is 0.011, so a value of 1 becomes 0.989.
    koin_pitch_animation_time = engine::Mathf::Lerp(koin_pitch_animation_time, 0, dt * 0.55f);
    hunterhit_pitch_animation_time = engine::Mathf::Lerp(hunterhit_pitch_animation_time, 0, dt * 0.05f);
    koin_volume_reduce_time = engine::Mathf::Lerp(koin_volume_reduce_time, 0, dt * 0.075f);

    // a spare chunk is made on a frame that lays none (the run's first frame lays three)
    CheckPlayerPosition();
    // The flag is raised in copyChunk and lowered once a frame just below. start raises it too, so
    // the first frame after the three opening chunks makes no spare.
    if (!chunkLaidThisFrame_) makeSpareChunk();
    chunkLaidThisFrame_ = false;
    if (showRecord) CheckNewRecord();

    if (ResLoad* r = ResLoad::instance.get())
        if (r->curve) {
            // The angle is turned before the values are published, so the shaders get this frame's
            // angle and not the last one.
            r->curve->rotate(2);
            r->curve->setShaderValues();
        }

    // the start countdown ignores slow motion and a stopped clock
    if (!runStarted) {
        startDelay -= engine::Time::unscaledDeltaTime();
        // the HUD's get-ready group fades with the countdown and goes when it has run out
        HudNotices::post(HudNotice::StartCountdown);
        if (startDelay < 0) {
            // Closes the countdown block for good, so the jump or trail, the speed buff and the
            // buddy's start happen once.
            runStarted = true;
            if (vehicle) {
                if (vehicle->isItemActive(Gval::SKILLTYPE::Item_Spring_Jump))
                    vehicle->controlCharacter(Gval::MovementMode::Jump, vehicle->targetOffset, 50, 10);
                else vehicle->setTrail(true);
                // it starts slow and speeds up
                vehicle->speedBuffValue = vehicle->speed * -0.75f;
            }
            if (SecondaryCharacterController* buddy = SecondaryCharacterConrollerScript.get()) buddy->startRun();
        }
    }

    // The interval is set back to 0.05 and not carried over, and there is at most one call a
    // frame. At a frame time of 0.033 it goes 0.05, 0.017, -0.016, so the boost changes on every
    // second frame. A stopped clock stops it as well.
    updateBoostOverTimeInterval -= dt;
    if (updateBoostOverTimeInterval < 0) {
        UpdateBoostValue(0.22f, false);
        updateBoostOverTimeInterval = 0.05f;
    }

    if (gameEnded) {
        stepEndOfRun();
    } else if (GamePlayData* record = AppState::run()) {
        // The distance is the vehicle's z cut to a whole number, so 41.9 counts as 41. It is
        // written before the notice because the score is worked out from it. Once the run has
        // ended this branch no longer runs.
        record->distance_travelled = int(vehicleZ());
        HudNotices::post(HudNotice::DistanceTravelled);
    }

    // the music sources travel with the vehicle
    if (AudioLoading* audio = AudioLoading::instance.get())
        if (engine::GameObject* v = Gval::transform_player.get())
            for (const auto& s : audio->myAudioSources)
                if (s) s->transform()->setPosition(v->transform()->position());

    // the continue offer opens a few frames after a crash
    if (ShowGUIPanelContinueAfterFrames > 0 && ShowGUIPanelContinueAfterFrames-- == 1)
        GUIPanels::showGUIPanel(Gval::GUIPANEL::MenuCanvas_continue);

    // The look-at object goes off on the first counted frame, the others on the last. With a count
    // of 3 the look-at goes now and the rest two frames later.
    if (CloseCinemachineCameraAfterFrame > 0) {
        if (CineMachineObjects_EndLookAt) CineMachineObjects_EndLookAt->setActive(false);
        if (CloseCinemachineCameraAfterFrame-- == 1)
            for (const auto& c : CineMachineObjects)
                if (c) c->setActive(false);
    }

    // the boss timer runs outside the balloon wave, a boss fight and the underground
    if (BalloonFlyEnemies) {
        stepBalloonWave(dt);
    } else if (CanSpawnBoss && playType() != Gval::GAMEPLAYTYPE::BOSS &&
        playType() != Gval::GAMEPLAYTYPE::UNDERGROUND) {
        // SpawnBoss clears CanSpawnBoss, so the new time does not by itself bring a second boss;
        // it also lifts the timer above the limit that holds back gaps. Without a BossAsset
        // nothing appears, CanSpawnBoss stays true and the countdown begins again.
        if (SpawnBossTime <= 0) {
            SpawnBoss();
            SpawnBossTime = engine::Random::range(50.0f, 70.0f);
        } else {
            SpawnBossTime -= dt;
        }
    }
}

void LevelController::onDestroy() {
    // The spares share ownership of the level template, so they are let go together with the
    // controller.
    dropSpareChunks();
    // Another controller may already have put itself here; only the controller's own entry is
    // cleared, so the newer one stays reachable.
    if (instance.get() == this) instance.reset();
}

// Gives 0 without a vehicle, which keeps the distance and the road checks working at the start
// position.
float LevelController::vehicleZ() const {
    if (engine::GameObject* v = Gval::transform_player.get()) return v->transform()->position().z;
    return 0;
}

// Relies on InstantiateNewChunkPeace moving each new chunk to the last place among the children.
// Searching from the back therefore meets the newest first, and null means that no chunk is
// standing.
engine::GameObject* LevelController::newestChunk() const {
    engine::GameObject* road = TEMP_LevelPeaces.get();
    if (!road) return nullptr;
    // a chunk destroyed this frame is still a child until the frame ends
    const auto& children = road->transform()->children();
    for (size_t i = children.size(); i-- > 0;)
        if (!children[i]->gameObject()->destroyPending()) return children[i]->gameObject();
    return nullptr;
}

void LevelController::CheckPlayerPosition() {
    engine::GameObject* newest = newestChunk();
    // A chunk's position is its centre. With the newest at z 500 the next is laid as soon as the
    // vehicle is past 301. One chunk at most is added per call, and none if the road is empty.
    if (newest && vehicleZ() > newest->transform()->position().z - 199) InstantiateNewChunkPeace();
}

// Fires once a run, guarded by new_highscore. A score equal to the record is not a new one: with a
// record of 500 it takes 501.
void LevelController::CheckNewRecord() {
    GamePlayData* run = AppState::run();
    if (!run || run->new_highscore) return;
    int record = slot(IV::RecordScore);
    if (record >= run->score) return;
    // Stored before the notice, so the listener can show the old record; new_highscore is still
    // false while the listener runs.
    run->previousHighScore = record;
    HudNotices::post(HudNotice::NewRecord);
    run->new_highscore = true;
    if (AudioLoading* audio = AudioLoading::instance.get())
        audio->playAudioInSpot(vehicleZ() * AppState::ForwardVector, AudioResLoad::SOUNDEFFCLIPS::menu_trumpets, 0.25f, false);
}

// Starts the boss fight with the asset chosen by CheckBossAvailability. Switching the play type to
// BOSS has effects elsewhere here: the road turns to static chunks, letters pause and the
// difficulty curve stands still.
void LevelController::SpawnBoss() {
    if (!BossAsset) return;
    GameClock::slowDownTime(0.1f, 10, 1);
    if (PlayStateValues* play = AppState::playState()) play->GamePlayType = Gval::GAMEPLAYTYPE::BOSS;
    engine::Vector3 at = AppState::ForwardVector * 2000.0f;
    // The boss appears 2000 units ahead of the vehicle; the value above, measured from the origin,
    // is used when there is no vehicle.
    if (engine::GameObject* v = Gval::transform_player.get()) at = v->transform()->position() + AppState::ForwardVector * 2000.0f;
    if (auto t = ResLoad::loadPrefab("Characters/" + engine::enumName(BossAsset->myType))) {
        engine::GameObject* boss = engine::instantiate(t, at, engine::Quaternion::identity());
        if (auto* b = boss->getComponent<BossController>()) {
            Camera_GameMode* cam = Camera_GameModeScript.get();
            if (cam && cam->Camera_follow_object) b->FollowObjectRigidbody = cam->Camera_follow_object->getComponent<engine::Rigidbody>();
        }
    }
    CanSpawnBoss = false;
}

void LevelController::skillDelegateCall(const SkillAsset& skill) {
    if (HandleKoinPoolSender.empty()) return;
    engine::GameObject* target = Gval::transform_player.get();
    // The loop goes over a copy of the map, so a handler may add or remove entries in
    // HandleKoinPoolSender without breaking the iteration. A handler removed during the loop is
    // still called if its turn has not come.
    for (auto& [id, handler] : std::map<int, KoinPoolSender>(HandleKoinPoolSender))
        if (handler) handler(target, skill.effectRadius);
}

// ---------------------------------------------------------------------------------------------
// errors of the authored road

void LevelController::contentError(const std::string& text) {
    // The whole text is the key. An error met again for every chunk is logged once, while the same
    // error on another chunk has another text and gets its own line.
    if (std::find(reportedErrors_.begin(), reportedErrors_.end(), text) != reportedErrors_.end()) return;
    reportedErrors_.push_back(text);
    engine::Log::error(text);
}

std::string LevelController::levelBlocksName() const {
    return "Prefabs/Level/" + (levelBlocks ? levelBlocks->name() : std::string("(none)"));
}

// ---------------------------------------------------------------------------------------------
// chunk choice

void LevelController::SetChunkLists() {
    // Sorts the template's children into one list per kind. The lists hold child indexes, not
    // pointers, so they are valid only for this template and the present order of its children.
    // They are emptied first so that a second call does not add the chunks twice.
    ClearChunkLists();
    if (!levelBlocks) {
        contentError("The run has no level template: no road is laid");
        return;
    }
    int ceiling = AppState::playState()
                      ? AppState::playState()->CurrentDifficultyRampUpValue
                      : 100;
    const auto& chunks = levelBlocks->transform()->children();
    for (size_t i = 0; i < chunks.size(); ++i) {
        ChunkScript* c = chunkOf(chunks[i]);
        if (!c) continue;
        // a chunk whose values cannot drive the road is left out of the lists, by name
        if (std::string fault = ChunkFault(*c); !fault.empty()) {
            contentError(levelBlocksName() + ": " + chunks[i]->gameObject()->name() + ": " + fault + ": the chunk is left out");
            continue;
        }
        // The ceiling itself is allowed: at 40 a chunk of difficulty 40 stays and one of 41 goes.
        // The value is read once here, so a later change needs another call to take effect.
        if (c->ChunkDifficulty > ceiling) continue;
        switch (c->myChunkType) {
        case Gval::CHUNKTYPE::LOOT: Chunk_List_LOOT.push_back(int(i)); break;
        case Gval::CHUNKTYPE::DYNAMIC: Chunk_List_DYNAMIC.push_back(int(i)); break;
        case Gval::CHUNKTYPE::DYNAMICVEHICLES: Chunk_List_DYNAMICVEHICLES.push_back(int(i)); break;
        case Gval::CHUNKTYPE::GAP: Chunk_List_GAP.push_back(int(i)); break;
        // A kind without a list of its own is treated as static, so the chunk is not lost.
        default: Chunk_List_STATIC.push_back(int(i)); break;
        }
    }
    if (chunks.empty()) contentError(levelBlocksName() + ": the chunk list (children) is empty");
    // The gap list is not shuffled because ReturnSiblingIndex draws from it at random, while these
    // four are walked in order with a cursor.
    RandomizeChunkList(Chunk_List_STATIC);
    RandomizeChunkList(Chunk_List_DYNAMIC);
    RandomizeChunkList(Chunk_List_DYNAMICVEHICLES);
    RandomizeChunkList(Chunk_List_LOOT);
}

// Returns the first fault found, or an empty text for a chunk that can be laid. The length test is
// written as a negated condition so that NaN, which fails every comparison, is also refused.
std::string LevelController::ChunkFault(const ChunkScript& chunk) {
    // laid end to end: a length of 0 piles chunks up, a negative or huge one leaves no road
    if (!(chunk.chunkLength > 0 && chunk.chunkLength <= ChunkScript::kMaxChunkLength))
        return "field chunkLength: " + engine::formatFloat(chunk.chunkLength) + " is not above 0 and at most " +
               std::to_string(int(ChunkScript::kMaxChunkLength));
    if (chunk.Amount_Of_Koin_Streaks < 0)
        return "field Amount_Of_Koin_Streaks: " + std::to_string(chunk.Amount_Of_Koin_Streaks) + " is negative";
    // Infinity would pass a plain test for being above 0, so finiteness is asked for separately.
    if (!std::isfinite(chunk.koin_frequency_dist) || chunk.koin_frequency_dist <= 0)
        return "field koin_frequency_dist: " + engine::formatFloat(chunk.koin_frequency_dist) + " is not above 0";
    return {};
}

// Returns an empty text when the run can start, else a sentence naming what is missing. The checks
// go from the road to the vehicle to the theme table and end at the first failure, so one problem
// is named at a time.
std::string LevelController::CannotDriveRun() {
    const std::string refused = "The run cannot start: ";
    const std::string stays = "; the game stays in the menu";
    // without a frame controller there is nothing to check
    const auto* blocks = AppState::levelBlocks();
    if (!blocks) return {};
    // the road: the tutorial's template on the first run, else the run's own
    std::shared_ptr<engine::GameObject> road;
    std::string roadFile;
    if (firstGameplayTutorial()) {
        road = ResLoad::loadPrefab("Level/Tutorial_Level");
        roadFile = "Prefabs/Level/Tutorial_Level";
    } else {
        if (!blocks->empty()) road = (*blocks)[0];
        // Without a road there is no name to build the path from, so the message names the list
        // that should supply it.
        roadFile = road ? "Prefabs/Level/" + road->name() : "the frame's allLevelBlocks (Prefabs/Level/Level_Blocks)";
    }
    if (!road) return refused + "no road template (" + roadFile + ")" + stays;
    bool layable = false;
    // One chunk without a fault is enough. Difficulty is not looked at here, so a template may
    // pass although its chunks lie above the ceiling.
    for (engine::Transform* t : road->transform()->children())
        if (ChunkScript* c = chunkOf(t); c && ChunkFault(*c).empty()) layable = true;
    if (!layable) return refused + "the road template has no chunk that can be laid (" + roadFile + ")" + stays;
    // the vehicle
    if (!AppState::selectedVehicle()) return refused + "no vehicle record (XFiles/Vehicles)" + stays;
    // the theme table, with an entry for the run's theme
    ResLoad* r = ResLoad::instance.get();
    const std::string themeFile = r && r->themeAssetObjects && !r->themeAssetObjects->resourcePath().empty()
                                      ? r->themeAssetObjects->resourcePath()
                                      : std::string("XFiles/Themes/ThemeAssetObjects");
    if (!r || !r->themeAssetObjects) return refused + "no theme table (" + themeFile + ")" + stays;
    // Uses WOODS for the tutorial whatever the record says, since a new player's record may hold
    // no theme yet. The negative case is tested before the cast to an unsigned size.
    const Gval::THEME theme = firstGameplayTutorial() ? Gval::THEME::WOODS : selectedTheme();
    if (int(theme) < 0 || size_t(theme) >= r->themeAssetObjects->themeObjectDefinitions.size())
        return refused + "the theme table has no entry for " + engine::enumName(theme) + " (" + themeFile + ")" + stays;
    return {};
}

void LevelController::ClearChunkLists() {
    Chunk_List_LOOT.clear();
    Chunk_List_STATIC.clear();
    Chunk_List_DYNAMIC.clear();
    Chunk_List_DYNAMICVEHICLES.clear();
    Chunk_List_GAP.clear();
}

// Draws one entry at a time from what is left until nothing remains, so the list keeps its
// entries, duplicates included, and only their order changes. An empty list stays empty.
void LevelController::RandomizeChunkList(std::vector<int>& list) {
    std::vector<int> rest = list, shuffled;
    shuffled.reserve(rest.size());
    while (!rest.empty()) {
        int i = engine::Random::range(0, int(rest.size()));
        shuffled.push_back(rest[size_t(i)]);
        rest.erase(rest.begin() + i);
    }
    list = std::move(shuffled);
}

// Picks the difficulty curve at set-up and again whenever one is used up. A fixed index of 0 or
// more wins if it lies inside the list; a negative one means a random choice. Without curves the
// index is 0, and its readers check it against the list.
void LevelController::RandomNewChunkTypeInstantiationIndex() {
    const GeneralConfigsAsset* g = configs();
    int curves = g ? int(g->ChunkInstantiationCurves.size()) : 0;
    const FeatureOnOff* f = features();
    if (f && f->FixedChunkInstantiationCurveIndex >= 0) {
        if (f->FixedChunkInstantiationCurveIndex < curves) {
            ChunkInstantiationIndex = f->FixedChunkInstantiationCurveIndex;
            return;
        }
        contentError("FixedChunkInstantiationCurveIndex " + std::to_string(f->FixedChunkInstantiationCurveIndex) +
                     " lies outside ChunkInstantiationCurves: a random curve is used");
    }
    ChunkInstantiationIndex = curves > 0 ? engine::Random::range(0, curves) : 0;
}

// Turns the height of the difficulty curve into a chunk kind, each limit belonging to the lower
// band: 0.05 gives LOOT, 0.1 STATIC, 0.15 DYNAMIC and 0.2 DYNAMICVEHICLES.
Gval::CHUNKTYPE LevelController::ChunkTypeForCurveValue(float value) {
    // values between the loot and static bands (above 0.0502, up to 0.0505) count as static
    if (value <= 0.0502f) return Gval::CHUNKTYPE::LOOT;
    if (value <= 0.105f) return Gval::CHUNKTYPE::STATIC;
    if (value <= 0.155f) return Gval::CHUNKTYPE::DYNAMIC;
    return Gval::CHUNKTYPE::DYNAMICVEHICLES;
}

// Chooses the next chunk by priority: a boss fight or a forced static chunk, then a gap that is
// due, then forced loot, and the difficulty curve last. A forced kind is used up by the one chunk
// it asks for.
int LevelController::GetRandomChunkIndexBasedOnCurve() {
    if (playType() == Gval::GAMEPLAYTYPE::BOSS || ForceOneChunkTypeSpawn == Gval::CHUNKTYPE::STATIC) {
        ForceOneChunkTypeSpawn = Gval::CHUNKTYPE::NONE;
        return ReturnRandomizedChunkTypeIndex(Gval::CHUNKTYPE::STATIC);
    }
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    bool jetpack = vehicle && vehicle->moveFlagCheck(Gval::MovementMode::JetPack);
    if (selectedTheme() != Gval::THEME::MINE && !jetpack && SpawnBossTime > StopSpawningCertainObjectsBeforeBossSpawnsTime &&
        BlockChunkTypeSpawn != Gval::CHUNKTYPE::GAP && !BossObject) {
        // The counter grows only on calls that get this far and keeps its value through a jetpack
        // flight or the time before a boss. With an increment of 4 it goes 4, 8, 12, 16, 20, so
        // the fifth such call gives a gap.
        chunkInstantiationInc.CHUNKTYPE_GAP_INC += ThemeChunkInstantiationIncValues.CHUNKTYPE_GAP_INC;
        if (chunkInstantiationInc.CHUNKTYPE_GAP_INC >= 18) {
            chunkInstantiationInc.CHUNKTYPE_GAP_INC = 0;
            // the chunk after a gap is static
            ForceOneChunkTypeSpawn = Gval::CHUNKTYPE::STATIC;
            return ReturnRandomizedChunkTypeIndex(Gval::CHUNKTYPE::GAP);
        }
    }
    // Asked after the gap, which comes first when it is due and then replaces a waiting LOOT with
    // STATIC.
    if (ForceOneChunkTypeSpawn == Gval::CHUNKTYPE::LOOT) {
        ForceOneChunkTypeSpawn = Gval::CHUNKTYPE::NONE;
        return ReturnRandomizedChunkTypeIndex(Gval::CHUNKTYPE::LOOT);
    }
    const GeneralConfigsAsset* g = configs();
    // Without a usable curve the value stays 0, which ChunkTypeForCurveValue maps to LOOT.
    float value = 0;
    if (g && size_t(ChunkInstantiationIndex) < g->ChunkInstantiationCurves.size())
        value = g->ChunkInstantiationCurves[size_t(ChunkInstantiationIndex)].evaluate(ChunkInstantiationCurvePosition);
    return ReturnRandomizedChunkTypeIndex(ChunkTypeForCurveValue(value));
}

// Returns a child index of the template for the wanted kind. The four kinds with a cursor walk
// their shuffled list to the end before they start over, so a chunk does not return until the
// others have had their turn.
int LevelController::ReturnRandomizedChunkTypeIndex(Gval::CHUNKTYPE kind) {
    std::vector<int>* list = nullptr;
    int* cursor = nullptr;
    switch (kind) {
    case Gval::CHUNKTYPE::LOOT: list = &Chunk_List_LOOT; cursor = &Chunk_List_LOOT_nextChunkIndex; break;
    case Gval::CHUNKTYPE::STATIC: list = &Chunk_List_STATIC; cursor = &Chunk_List_STATIC_nextChunkIndex; break;
    case Gval::CHUNKTYPE::DYNAMIC: list = &Chunk_List_DYNAMIC; cursor = &Chunk_List_DYNAMIC_nextChunkIndex; break;
    case Gval::CHUNKTYPE::DYNAMICVEHICLES:
        list = &Chunk_List_DYNAMICVEHICLES;
        cursor = &Chunk_List_DYNAMICVEHICLES_nextChunkIndex;
        break;
    case Gval::CHUNKTYPE::GAP:
        if (Chunk_List_GAP.empty())
            contentError(levelBlocksName() + ": no chunk of kind GAP within the difficulty ceiling: a static one is laid");
        return ReturnSiblingIndex(Chunk_List_GAP.empty() ? Chunk_List_STATIC : Chunk_List_GAP);
    default: return ReturnSiblingIndex(Chunk_List_STATIC);
    }
    if (list->empty()) {
        // a kind the template does not offer at this ceiling: report it once, lay a static one
        contentError(levelBlocksName() + ": no chunk of kind " + engine::enumName(kind) +
                     " within the difficulty ceiling: a static one is laid");
        return ReturnSiblingIndex(Chunk_List_STATIC);
    }
    *cursor = *cursor + 1 >= int(list->size()) ? 0 : *cursor + 1;
    // The cursor has already moved on: in a list of 3 it goes from 1 to 2 and then back to 0.
    return (*list)[size_t(*cursor)];
}

// Draws at random but avoids the last index this method returned. Chunks handed out through a
// cursor are not remembered here, so they do not count as the last one. An empty list gives 0, the
// template's first child.
int LevelController::ReturnSiblingIndex(const std::vector<int>& list) {
    if (list.empty()) return 0;
    int i = engine::Random::range(0, int(list.size()));
    // A repeat moves on to the next entry, wrapping at the end. With a single entry it lands on
    // the same one again, so a list of one keeps returning it.
    if (list[size_t(i)] == lastSpawnedChunkSiblingIndex) i = (i + 1) % int(list.size());
    lastSpawnedChunkSiblingIndex = list[size_t(i)];
    return lastSpawnedChunkSiblingIndex;
}

// Lays one chunk at the end of the road: it chooses and checks the source, takes a theme, works
// out the position, copies and switches the chunk on, and last moves along the difficulty curve.
// An early return leaves the road's end position as it was.
void LevelController::InstantiateNewChunkPeace() {
    engine::GameObject* road = TEMP_LevelPeaces.get();
    if (!levelBlocks || !road) return;
    int count = levelBlocks->transform()->childCount();
    if (count == 0) {
        contentError(levelBlocksName() + ": the chunk list (children) is empty");
        return;
    }
    int index;
    // The lists already leave out faulty chunks, whereas template order goes through every child,
    // so it is mostly there that the fault check below has work to do.
    if (RandomLevelPeaces) {
        index = GetRandomChunkIndexBasedOnCurve();
    } else {
        chunkIndex = chunkIndex + 1 >= count ? 0 : chunkIndex + 1;
        index = chunkIndex;
    }
    if (index < 0 || index >= count) index = 0;
    engine::Transform* source = levelBlocks->transform()->getChild(index);
    ChunkScript* sourceChunk = chunkOf(source);
    if (!sourceChunk) {
        contentError(levelBlocksName() + ": child " + source->gameObject()->name() + " has no ChunkScript");
        return;
    }
    if (std::string fault = ChunkFault(*sourceChunk); !fault.empty()) {
        // in template order (not chosen from the lists) the next chunk that can be laid goes instead
        contentError(levelBlocksName() + ": " + source->gameObject()->name() + ": " + fault + ": the chunk is left out");
        // Tries at most count - 1 further children, so a template without a usable chunk ends the
        // search instead of circling. With 5 children and a fault at 3 the order is 4, 0, 1, 2.
        for (int step = 1; step < count && !fault.empty(); ++step) {
            index = (index + 1) % count;
            source = levelBlocks->transform()->getChild(index);
            sourceChunk = chunkOf(source);
            fault = sourceChunk ? ChunkFault(*sourceChunk) : std::string("no ChunkScript");
        }
        if (!fault.empty()) return;
        // The replacement becomes the new place in the order; otherwise the next call would run
        // into the same fault and lay the same replacement again.
        if (!RandomLevelPeaces) chunkIndex = index;
    }

    // the theme flow of the level template
    Gval::THEME theme = sourceChunk->myTheme;
    if (LevelTemplate* lt = levelTemplateScript.get(); lt && !lt->themeFlow.empty()) {
        // Uses up one count of the first entry that has any left. Entries with counts 2 and 1 give
        // the first theme to two chunks and the second to one, after which it returns false.
        auto take = [&]() {
            for (auto& e : lt->themeFlow)
                if (e.countLeft > 0) {
                    --e.countLeft;
                    theme = e.theme;
                    return true;
                }
            return false;
        };
        if (!take()) {
            if (lt->rotateThemeFlow) {
                // A rotating flow gets its counts back and is asked once more; a flow that does
                // not rotate stays on its last theme for the rest of the run.
                lt->setOriginalThemeFlowCountLeftValues();
                if (!take()) {
                    // a flow without counts cannot start a new pass: it keeps its last theme
                    contentError("The level template's themeFlow has no entry with a count: its last theme is used");
                    theme = lt->themeFlow.back().theme;
                }
            } else {
                theme = lt->themeFlow.back().theme;
            }
        }
    }

    // laid end to end by their lengths
    nextLevelPeacePosition += prevChunkLength * 0.5f + sourceChunk->chunkLength * 0.5f;
    // Has to follow the line above, which still needs the previous length. After a chunk of 200
    // one of 100 moves the centre by 100 + 50 = 150, so the edges meet without a gap or overlap.
    prevChunkLength = sourceChunk->chunkLength;
    // Sideways offset and turn about the vertical axis come from the template; height, tilt and
    // the template's own z are dropped.
    engine::Vector3 at(source->localPosition().x, 0, nextLevelPeacePosition);
    engine::Quaternion rot = engine::Quaternion::Euler(0, source->localEulerAngles().y, 0);
    engine::GameObject* copy = copyChunk(index, at, rot);
    ChunkScript* chunk = copy->getComponent<ChunkScript>();
    // The delay and the theme are set before the copy is switched on, so a chunk copied from an
    // inactive source has them when it wakes.
    chunk->SetDelayedObjectInstantiation(10);
    chunk->myTheme = theme;
    copy->setActive(true);
    // newestChunk takes the last child for the newest, so without this the check for more road
    // could measure from the wrong chunk.
    copy->transform()->setAsLastSibling();

    // the daily letter or, in a koin-only run, the diamond
    float z = vehicleZ();
    TaskHandler* tasks = TaskHandler::instance.get();
    if (KoinCollectingOnly) {
        // The distance is compared with the vehicle's z, not the chunk's, so the item appears on
        // the first chunk laid after the vehicle has passed it. The next one is at least 15000
        // further on.
        if (SpecialItemSpawnDistance < z) {
            chunk->SpawnDiamond();
            SpecialItemSpawnDistance = z + 1000.0f * float(engine::Random::range(15, 20));
        }
    } else if (playType() != Gval::GAMEPLAYTYPE::BOSS && Daily_COLLECTLETTERS_active_index >= 0 && tasks &&
               SpecialItemSpawnDistance < z) {
        chunk->SpawnLetter();
        SpecialItemSpawnDistance = z + float((12 - int(tasks->DailyWord.size())) * engine::Random::range(200, 300));
    }

    // along the difficulty curve; a used-up curve makes way for a new one
    if (playType() != Gval::GAMEPLAYTYPE::BOSS) {
        // Each chunk moves 0.1 along the curve, so a curve whose last key lies at 2 lasts about 20
        // chunks. During a boss fight the position stands still and the curve goes on afterwards
        // where it stopped.
        ChunkInstantiationCurvePosition += 0.1f;
        const GeneralConfigsAsset* g = configs();
        if (g && size_t(ChunkInstantiationIndex) < g->ChunkInstantiationCurves.size()) {
            const auto& keys = g->ChunkInstantiationCurves[size_t(ChunkInstantiationIndex)].keys();
            if (!keys.empty() && ChunkInstantiationCurvePosition >= keys.back().time) {
                RandomNewChunkTypeInstantiationIndex();
                ChunkInstantiationCurvePosition = 0;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// the chunks' spare copies

engine::GameObject* LevelController::copyChunk(int index, const engine::Vector3& at, const engine::Quaternion& rot) {
    // Supplies the copy from a prepared spare if there is one, else by instantiating on the spot.
    // The caller must already have checked the template, the road and the index, as none of them
    // is tested here.
    engine::GameObject* road = TEMP_LevelPeaces.get();
    engine::GameObject* source = levelBlocks->transform()->getChild(index)->gameObject();
    chunkLaidThisFrame_ = true;
    // Spares are stored by child index, and an index means another chunk in another template, so a
    // change of template throws them all away.
    if (spareChunksOf_ != levelBlocks.get()) {
        dropSpareChunks();
        spareChunksOf_ = levelBlocks.get();
    }
    // an active chunk would wake inside the copy, before it is moved: it is copied as it is laid
    if (source->activeSelf()) return engine::instantiate(source, at, rot, road->transform());
    const size_t count = size_t(levelBlocks->transform()->childCount());
    if (spareChunks_.size() < count) spareChunks_.resize(count);
    // Queues the index for makeSpareChunk, whether or not a spare is used now, so a chunk laid
    // once has a copy ready for the next time. An index already waiting is not queued twice.
    if (std::find(spareChunksDue_.begin(), spareChunksDue_.end(), index) == spareChunksDue_.end())
        spareChunksDue_.push_back(index);
    engine::PreparedClone& spare = spareChunks_[size_t(index)];
    // The spare counts only if it was made from the child that stands at this index now.
    if (spare && spare.original() == source) {
        // inactive, it wakes when the caller switches it on, as an instantiated copy does
        engine::GameObject* copy = spare.place(road->transform());
        copy->transform()->setPositionAndRotation(at, rot);
        return copy;
    }
    // Reached with an empty spare or one made from another object; it is cleared so that
    // makeSpareChunk can fill the place again.
    spare.drop();
    return engine::instantiate(source, at, rot, road->transform());
}

// Works through the queue until one spare is made. It does nothing until copyChunk has run with
// the present template, since that is where the spares of the old one are cleared.
void LevelController::makeSpareChunk() {
    if (gameEnded || !levelBlocks || spareChunksOf_ != levelBlocks.get()) return;
    while (!spareChunksDue_.empty()) {
        int index = spareChunksDue_.front();
        spareChunksDue_.erase(spareChunksDue_.begin());
        if (index < 0 || size_t(index) >= spareChunks_.size() || index >= levelBlocks->transform()->childCount()) continue;
        engine::PreparedClone& spare = spareChunks_[size_t(index)];
        // The place is still filled, so the entry is dropped and the next one gets this frame's
        // turn.
        if (spare) continue;
        // the level template keeps its chunks alive, and with them the spare's original
        engine::GameObject* source = levelBlocks->transform()->getChild(index)->gameObject();
        // This shared_ptr points at the child but shares ownership of levelBlocks, so the whole
        // template stays alive for as long as the spare does.
        spare = engine::PreparedClone(std::shared_ptr<engine::GameObject>(levelBlocks, source));
        return;  // one a frame
    }
}

void LevelController::dropSpareChunks() {
    spareChunks_.clear();
    spareChunksDue_.clear();
    // With no template noted, makeSpareChunk stays idle until copyChunk notes one again.
    spareChunksOf_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// the ground pool

void LevelController::Pool_TerrainChunkGrounds() {
    // Builds the grounds for the theme in force, at set-up and again when the theme changes during
    // a run. A theme set through DynamicallyChangedTheme takes the place of the selected one.
    Gval::THEME theme = selectedTheme();
    if (DynamicallyChangedTheme != Gval::THEME::NONE) {
        ClearOldTerrainGroundsButLeaveActive();
        theme = DynamicallyChangedTheme;
    }
    engine::GameObject* holder = TEMP_TerrainChunks.get();
    const GeneralConfigsAsset* g = configs();
    if (!holder || !g) return;
    // a player record without a theme yet stands on the default theme's ground
    if (!playableTheme(theme)) theme = g->DefaultTheme;
    const std::string name = engine::enumName(theme);
    const std::vector<float>& bands = g->ThemeLayoutChangeDistances;
    if (bands.size() < 2)
        contentError("XFiles/Configs/GeneralConfigsAsset: ThemeLayoutChangeDistances needs at least two distances");
    // Only the references are dropped here. Grounds of the old theme that are in use remain on the
    // road but can no longer be picked from the pool.
    TerrainChunkLayouts.clear();
    auto ground = ResLoad::loadPrefab("Objects/" + name + "/Terrain_Chunk_200_01_" + name);
    if (!ground) contentError("Prefabs/Objects/" + name + "/Terrain_Chunk_200_01_" + name + " is missing: the road has no ground");
    for (size_t i = 0; ground && i < bands.size(); ++i)
        for (int k = 0; k < 5; ++k) {
            // Five copies are made for each distance band, so three bands give 15 grounds. They
            // are added band by band, which lets UpdateTerrainLayoutGroups read the highest layout
            // from the last one.
            engine::GameObject* copy = engine::instantiate(ground, engine::Vector3(), engine::Quaternion::identity(), holder->transform());
            auto* r = copy->getComponent<Chunk_Terrain_Objects_Randomizer>();
            if (!r) r = copy->addComponent<Chunk_Terrain_Objects_Randomizer>();
            r->SetLayoutIndex(bands[i]);
            TerrainChunkLayouts.push_back(r);
        }
    // with fewer than two bands the allowed pair collapses onto the one there is
    if (bands.size() < 2) TerrainChunkLayoutGroups = {0, 0};

    // Two river grounds take turns. If the prefab is missing both places stay null; in the mine
    // the list is empty. GetPooledTerrainChunkGround answers null in either case.
    TerrainChunksRiver.assign(2, nullptr);
    if (selectedTheme() == Gval::THEME::MINE) {
        TerrainChunksRiver.clear();
    } else if (auto river = ResLoad::loadPrefab("Objects/" + name + "/Terrain_Chunk_River_200_01_" + name)) {
        for (auto& slotRef : TerrainChunksRiver) {
            engine::GameObject* copy = engine::instantiate(river, engine::Vector3(), engine::Quaternion::identity(), holder->transform());
            copy->setActive(false);
            slotRef = copy;
        }
    }

    if (auto under = ResLoad::loadPrefab("Objects/SPECIAL_CHUNKS/Terrain_Chunk_Underground")) {
        // Made without the holder as parent, so ClearOldTerrainGroundsButLeaveActive, which goes
        // through the holder's children, does not remove it although it is inactive.
        engine::GameObject* copy = engine::instantiate(under, engine::Vector3(), engine::Quaternion::identity());
        copy->setActive(false);
        if (auto* c = copy->getComponent<ChunkScript>()) c->DoNotDestroy = true;
        TerrainUnderGround = copy;
    }
}

// Moves the allowed layouts up as the run gets longer, one step per call. With bands 0, 500, 1000
// and 2000 the pair {0, 1} becomes {1, 2} past 500 and {2, 3} past 1000. It runs when a chunk asks
// for ground, not every frame.
void LevelController::UpdateTerrainLayoutGroups() {
    const GeneralConfigsAsset* g = configs();
    const GamePlayData* run = AppState::run();
    if (!g || !run || TerrainChunkLayoutGroups.empty() || TerrainChunkLayouts.empty()) return;
    const std::vector<float>& bands = g->ThemeLayoutChangeDistances;
    int last = TerrainChunkLayoutGroups.back();
    if (size_t(last) >= bands.size() || !(bands[size_t(last)] < float(run->distance_travelled))) return;
    Chunk_Terrain_Objects_Randomizer* lastGround = TerrainChunkLayouts.back().get();
    int highest = lastGround ? lastGround->LayoutIndex : 0;
    for (size_t i = TerrainChunkLayoutGroups.size(); i-- > 0;) {
        // Going from the back, the first entry already at the highest layout ends the loop, so {2,
        // 3} with a highest of 3 stays as it is and the entries remain apart.
        if (TerrainChunkLayoutGroups[i] == highest) break;
        ++TerrainChunkLayoutGroups[i];
    }
}

// A gap gets the next river ground, any other kind a ground from the allowed layouts. The result
// can be null, so the caller has to be ready for a chunk without ground.
engine::GameObject* LevelController::GetPooledTerrainChunkGround(Gval::CHUNKTYPE kind) {
    UpdateTerrainLayoutGroups();
    if (kind == Gval::CHUNKTYPE::GAP) {
        if (TerrainChunksRiver.empty()) return nullptr;
        terrain_chunk_river_index = terrain_chunk_river_index + 1 >= int(TerrainChunksRiver.size()) ? 0 : terrain_chunk_river_index + 1;
        engine::GameObject* river = TerrainChunksRiver[size_t(terrain_chunk_river_index)].get();
        if (!river) return nullptr;
        river->setActive(true);
        registerGround(river);
        return river;
    }
    return GetCorrectTerrainLayoutChunk(false);
}

// Picks one of the allowed layouts at random and then a free ground of that layout. If that layout
// has none free it returns null and does not try the other one.
engine::GameObject* LevelController::GetCorrectTerrainLayoutChunk(bool forceForActiveObjects) {
    if (TerrainChunkLayoutGroups.empty() || TerrainChunkLayouts.empty()) return nullptr;
    int band = TerrainChunkLayoutGroups[size_t(engine::Random::range(0, int(TerrainChunkLayoutGroups.size())))];
    std::vector<engine::GameObject*> free;
    for (const auto& r : TerrainChunkLayouts) {
        Chunk_Terrain_Objects_Randomizer* g = r.get();
        // Inactive means free. With forceForActiveObjects a ground still in use may be chosen too.
        // A reference whose object is gone reads as null and is passed over.
        if (g && g->LayoutIndex == band && (forceForActiveObjects || !g->gameObject()->activeSelf())) free.push_back(g->gameObject());
    }
    if (free.empty()) return nullptr;
    engine::GameObject* ground = free[size_t(engine::Random::range(0, int(free.size())))];
    ground->setActive(true);
    registerGround(ground);
    return ground;
}

// Keeps the grounds in order of use. The fifth one registered switches off the first, which makes
// it free for GetCorrectTerrainLayoutChunk again; river grounds count towards the four as well.
void LevelController::registerGround(engine::GameObject* ground) {
    // at most four grounds are in use; the oldest goes back to the pool
    if (TerrainChunkRotationList.size() > 3) {
        if (engine::GameObject* oldest = TerrainChunkRotationList.front().get()) oldest->setActive(false);
        TerrainChunkRotationList.erase(TerrainChunkRotationList.begin());
    }
    TerrainChunkRotationList.push_back(ground);
}

// Destroys only the grounds that are switched off, so the road under the vehicle keeps its ground.
// Those left are still in TerrainChunkRotationList and are switched off in their turn.
void LevelController::ClearOldTerrainGroundsButLeaveActive() {
    engine::GameObject* holder = TEMP_TerrainChunks.get();
    if (!holder) return;
    const auto& children = holder->transform()->children();
    for (size_t i = children.size(); i-- > 0;)
        if (!children[i]->gameObject()->activeSelf()) engine::destroy(children[i]->gameObject());
}

// The theme has to be stored before the pool is rebuilt, since Pool_TerrainChunkGrounds reads it
// there. NONE is ignored because it means that no change is in force.
void LevelController::DynamiCallyChangeLevelGraphicsToDifferentTheme(Gval::THEME theme) {
    if (theme == Gval::THEME::NONE) return;
    DynamicallyChangedTheme = theme;
    Pool_TerrainChunkGrounds();
}

void LevelController::InstantiateSingleBlocker(engine::GameObject* caller, Gval::BLOCKERTYPE generic, engine::Vector3 position,
                                               engine::Quaternion rotation) {
    // The caller must sit two or three levels below an object with a ChunkScript: its grandparent
    // is tried first, then the level above. If neither has one, no obstacle is made.
    if (!caller) return;
    engine::Transform* p = caller->transform()->parent();
    engine::Transform* gp = p ? p->parent() : nullptr;
    ChunkScript* chunk = chunkOf(gp);
    if (!chunk && gp) chunk = chunkOf(gp->parent());
    if (!chunk) return;
    ResLoad* r = ResLoad::instance.get();
    if (!r || !r->themeAssetObjects) return;
    const auto& themes = r->themeAssetObjects->themeObjectDefinitions;
    // The generic type is an index into the theme's object table, so the same slot gives a
    // different object in each theme. Both indexes are checked before they are used.
    size_t theme = size_t(selectedTheme());
    if (theme >= themes.size() || size_t(generic) >= themes[theme].objectDefinitions.size()) return;
    Gval::GLOBALTYPE kind = themes[theme].objectDefinitions[size_t(generic)].globalType;
    std::shared_ptr<engine::GameObject> t;
    // A preloaded template is preferred; only a miss goes to the prefab files, and a slot that
    // holds None is not looked up there.
    if (PreloadedRuntimeResources* pre = PreloadedRuntimeResourcesScript.get()) t = pre->GetPreloadedObject(kind);
    if (!t && kind != Gval::GLOBALTYPE::None) t = ResLoad::loadPrefab("Objects/" + engine::enumName(kind));
    if (!t) return;
    engine::GameObject* b = engine::instantiate(t, position, rotation);
    engine::GameObject* batch = chunk->blocker_static_batch.get();
    // Hung under the chunk, or under its batch object if it has one, so the obstacle belongs to
    // the chunk and goes with it.
    b->transform()->setParent(batch ? batch->transform() : chunk->transform(), true);
}
