#include "game/progression/TaskHandler.h"

#include "game/progression/PlayerProgress.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/frame/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/frame/ResLoad.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/StringToLongPacker.h"
#include "game/progression/PlayerAchievements.h"
#include "game/run/actors/MainCharacterController.h"
#include "game/run/actors/ObjectGlobalInfo.h"
#include "game/run/world/LevelController.h"
#include "game/run/world/PreloadedRuntimeResources.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/panels/IAPHandler.h"
#include "game/ui/panels/MenuCanvas_game_characters.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"

void TaskHandler::awake() {
    for (auto* list : {&playerTasks, &dailyPlayerEventTasks, &weeklyPlayerEventTasks, &ThemeBasedTasks})
        if (!*list) *list = std::make_shared<PlayerTasks>();
    DailyWord.clear();
    WaitRetryDDNAEngageTime = 5;
    instance = this;  // a later handler replaces an earlier one
}

void TaskHandler::update() {
    // the events panel sets the wait back to 5 whenever it asks again
    if (!RetryDDNAEngage) return;
    WaitRetryDDNAEngageTime -= engine::Time::deltaTime();
    if (WaitRetryDDNAEngageTime <= 0) RetryDDNAEngage = false;
}

// ---------------------------------------------------------------------------------------------
// theme missions

void TaskHandler::tryUpdateTaskProgress(Gval::TaskType taskType, Gval::GLOBALTYPE targetType, int progressAdd) {
    LevelController* run = LevelController::instance.get();
    if (!run || !run->AddProgressToThemeMissions) return;
    MainCharacterController* vehicle = Gval::mainCharacterController.get();
    ObjectGlobalInfo* info = vehicle ? vehicle->myObjectGlobalInfo.get() : nullptr;
    if (info && info->killed) return;
    // in a run the mine has no theme missions
    if (Main::gameState == Gval::GAMESTATE::Game && Main::instance && Main::instance->userData &&
        Main::instance->userData->getInt(UserData::IntValues::Selected_THEME) == int(Gval::THEME::MINE))
        return;
    TryUpdateThemeTasksProgress(taskType, targetType, progressAdd);
}

void TaskHandler::TryUpdateThemeTasksProgress(Gval::TaskType taskType, Gval::GLOBALTYPE targetType, int progressAdd) {
    if (!GamePlay_ThemeBasedTasksEnabled || !ThemeBasedTasks) return;
    // a mission without a target counts every target
    for (size_t i = 0; i < ThemeBasedTasks->tasks.size(); ++i) {
        const TaskPtr& task = ThemeBasedTasks->tasks[i];
        if (!task || task->taskType != taskType) continue;
        if (task->targetGType == Gval::GLOBALTYPE::None || task->targetGType == targetType)
            UpdateThemeTasksProgress(int(i), progressAdd, true);
    }
}

void TaskHandler::UpdateThemeTasksProgress(int taskIndex, int progress, bool addProgress) {
    if (progress < 0 || !ThemeBasedTasks || taskIndex < 0 || size_t(taskIndex) >= ThemeBasedTasks->tasks.size()) return;
    const TaskPtr task = ThemeBasedTasks->tasks[size_t(taskIndex)];
    if (!task) return;
    if (addProgress) progress += task->progress;
    if (task->progress >= progress) return;
    task->progress = std::min(progress, task->completionMax);
    if (progress >= task->completionMax && !task->completed) task->setCompleted(taskIndex);
}

// ---------------------------------------------------------------------------------------------
// daily events and the weekly hunt

void TaskHandler::tryUpdateEventProgress(Gval::TaskType taskType, Gval::GLOBALTYPE targetType, int progressAdd,
                                         int directIndex) {
    Main* main = Main::instance.get();
    if (main && main->GetSelectedTheme() == Gval::THEME::MINE) return;

    if (taskType == Gval::TaskType::COLLECTMAPPEACES) {
        if (!weeklyPlayerEventTasks || weeklyPlayerEventTasks->tasks.empty()) return;
        TaskPtr hunt = weeklyPlayerEventTasks->tasks[0];
        if (!hunt || hunt->progress < 0) return;
        UpdateEventProgress(hunt, progressAdd, true);
        if (main && main->userData) main->userData->setInt(UserData::IntValues::Progress_Weekly_Map_Peace_Collect, hunt->progress);
        // every piece shows the hunt's toast, the last one after its completion toast
        if (auto* hud = dynamic_cast<MenuCanvas_game_characters*>(GUIPanels::getInstance(Gval::GUIPANEL::MenuCanvas_game_characters))) {
            LevelController* run = LevelController::instance.get();
            PreloadedRuntimeResources* preloaded = run ? run->PreloadedRuntimeResourcesScript.get() : nullptr;
            hud->ShowEventCompleted(preloaded ? preloaded->GetPreloadedSprite(ResLoad::PreloadedGameResourceId::Icon_Weekly_Hunts)
                                              : nullptr);
        }
        return;
    }

    if (!dailyPlayerEventTasks) return;
    auto& daily = dailyPlayerEventTasks->tasks;
    if (directIndex >= 0) {
        if (size_t(directIndex) >= daily.size() || !daily[size_t(directIndex)]) return;
        TaskPtr task = daily[size_t(directIndex)];
        if (targetType != Gval::GLOBALTYPE::None && targetType != task->targetGType) return;
        UpdateEventProgress(task, progressAdd, true);
        return;
    }
    // a specific target counts only for tasks with exactly that target
    for (size_t i = 0; i < daily.size(); ++i) {
        TaskPtr task = daily[i];
        if (!task || task->taskType != taskType) continue;
        if (targetType != Gval::GLOBALTYPE::None && task->targetGType != targetType) continue;
        UpdateEventProgress(task, progressAdd, true);
    }
}

void TaskHandler::UpdateEventProgress(const TaskPtr& task, int progress, bool addProgress) {
    if (!task || progress < 0) return;
    if (addProgress) progress += task->progress;
    if (task->progress < 0 || task->progress >= progress) return;
    task->progress = std::min(progress, task->completionMax);
    if (progress >= task->completionMax && !task->completed) task->SetEventCompletedAndUnclaimed();
}

// ---------------------------------------------------------------------------------------------
// questions

bool TaskHandler::areAllTasksCompleted(const std::vector<TaskPtr>& tasks) {
    if (tasks.empty()) return false;
    return std::all_of(tasks.begin(), tasks.end(), [](const TaskPtr& t) { return !t || t->completed; });
}

int TaskHandler::getHowManyTasksAreCompleted(const std::vector<TaskPtr>& tasks) {
    return int(std::count_if(tasks.begin(), tasks.end(), [](const TaskPtr& t) { return t && t->completed; }));
}

int TaskHandler::getReadyToClaimCount() const { return playerTasks ? getHowManyTasksAreCompleted(playerTasks->tasks) : 0; }

int TaskHandler::GetDailyLetterProgress() const {
    if (dailyPlayerEventTasks)
        for (const auto& t : dailyPlayerEventTasks->tasks)
            if (t && t->taskType == Gval::TaskType::COLLECTLETTERS) return t->progress;
    return 0;
}

TaskHandler::TaskPtr TaskHandler::GetDailyVehicleTask() const {
    if (dailyPlayerEventTasks)
        for (const auto& t : dailyPlayerEventTasks->tasks)
            if (t && t->taskType == Gval::TaskType::BONUSVEHICLERUN) return t;
    return nullptr;
}

Gval::BONUSRUNSTATUS TaskHandler::GetBonusRunStatus(Gval::GLOBALTYPE globalType) const {
    TaskPtr task = GetDailyVehicleTask();
    if (!task || !ResLoad::getVehicleData(task->targetGType) || globalType != task->targetGType)
        return Gval::BONUSRUNSTATUS::NONE;
    return task->progress >= 0 ? Gval::BONUSRUNSTATUS::BONUSRUNSLEFT : Gval::BONUSRUNSTATUS::BONUSRUNSCOMPLETED;
}

bool TaskHandler::IsDailyChallengeUnclaimed() const {
    if (dailyPlayerEventTasks)
        for (const auto& t : dailyPlayerEventTasks->tasks)
            if (t && t->progress == int(TaskProgressMarker::COMPLETED_UNCLAIMED)) return true;
    return false;
}

bool TaskHandler::AreAllDailyChallengesCompleted() const {
    if (!dailyPlayerEventTasks) return true;
    const auto& daily = dailyPlayerEventTasks->tasks;
    return std::all_of(daily.begin(), daily.end(), [](const TaskPtr& t) { return t && t->progress < 0; });
}

void TaskHandler::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void TaskHandler::ActivateGooglePlayGamesSocialPlatform() {
    SocialMediaManager* sm = SocialMediaManager::instance.get();
    if (!sm || !sm->gplay || !sm->gplay->loggedIn()) return;
    engine::GameServices& services = engine::Sdk::gameServices();
    services.activate();
    engine::Ref<TaskHandler> self(this);
    services.signIn(true, [self](bool success) {
        // a failed authentication leaves the kept achievements as they were
        if (success && self) self->LoadPlayerAchievements();
    });
}

void TaskHandler::LoadPlayerAchievements() {
    PlayerAchievementsList.clear();
    engine::Ref<TaskHandler> self(this);
    engine::Sdk::gameServices().loadAchievements([self](const std::vector<engine::AchievementState>& states) {
        if (!self) return;
        const ResLoad* r = ResLoad::instance.get();
        const PlayerAchievements* authored = r ? r->PlayerAchievements.get() : nullptr;
        for (const auto& state : states) {
            const Loc::ID locId = authored ? authored->GetSocialPlatformLocId(state.id) : Loc::ID::loc_none;
            self->PlayerAchievementsList.push_back(std::make_shared<PlayerAchievementInfo>(state, locId));
        }
    });
}

bool TaskHandler::IsUpdateNeededForSocialPlatform(Loc::ID achiid, double progress) {
    for (const auto& info : PlayerAchievementsList) {
        if (!info || info->LocId != achiid) continue;
        if (info->Achi.completed || progress <= info->Achi.percentCompleted) return false;
        info->Achi.percentCompleted = progress;
        // 100 completes an achievement: once sent, it is never sent again
        if (progress >= 100) info->Achi.completed = true;
        return true;
    }
    return false;
}

void TaskHandler::TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID achiid, double progress) {
    const ResLoad* r = ResLoad::instance.get();
    const std::string serviceId =
        r && r->PlayerAchievements ? r->PlayerAchievements->GetSocialPlatformAchiId(achiid) : std::string("none");
    if (!IsUpdateNeededForSocialPlatform(achiid, progress) || serviceId == "none") return;
    engine::Sdk::gameServices().reportAchievementProgress(serviceId, progress, [](bool) {});
}

void TaskHandler::EngagementHandlerWeeklyMissions(const nlohmann::json& answer) {
    Main::WaitingDDNARequest = false;
    bool wellFormed = answer.is_object() && answer.contains("parameters") && answer["parameters"].is_object();
    if (wellFormed || !Main::instance || !Main::instance->userData) return;
    if (weeklyPlayerEventTasks) weeklyPlayerEventTasks->tasks.clear();
    UserData& ud = *Main::instance->userData;
    if (ResLoad::instance && ResLoad::instance->generalConfigsAsset)
        ud.setInt(UserData::IntValues::WeeklyHuntEnemy_Available_Theme, int(ResLoad::instance->generalConfigsAsset->DefaultTheme));
    ud.setInt(UserData::IntValues::WeeklyHuntEnemy_Available, 0);
}

void TaskHandler::EngagementHandlerDailyEvents(const nlohmann::json& answer) {
    if (!answer.is_object() || !answer.contains("eventParams") || !answer.contains("parameters")) return;
}

ProgressAsset::ProgressTargetsAndRewards TaskHandler::GetCurrentActiveWeeklyHunt() const {
    if (!Main::instance || !Main::instance->userData || !ResLoad::instance) return {};
    const UserData& ud = *Main::instance->userData;
    const int series = ud.getInt(UserData::IntValues::WeeklyHuntsProgressAssetIndex);
    const int step = ud.getInt(UserData::IntValues::WeeklyHuntsProgressIndex);
    const auto& hunts = ResLoad::instance->WeeklyHuntsProgress;
    if (series < 0 || size_t(series) >= hunts.size() || !hunts[size_t(series)]) return {};
    const auto& steps = hunts[size_t(series)]->progressTargets;
    if (step < 0 || size_t(step) >= steps.size()) return {};
    return steps[size_t(step)];
}

ENGINE_REGISTER(TaskHandler) {
    t.base<engine::Behaviour>();
    t.field("playerTasks", &TaskHandler::playerTasks);
    t.field("dailyPlayerEventTasks", &TaskHandler::dailyPlayerEventTasks);
    t.field("weeklyPlayerEventTasks", &TaskHandler::weeklyPlayerEventTasks);
    t.field("ThemeBasedTasks", &TaskHandler::ThemeBasedTasks);
}

void TaskHandler::UpdateTravelDistanceAchievement(int value) {
    Main* main = Main::instance.get();
    if (!main || !main->userData) return;
    const int total = main->userData->modifyInt(UserData::IntValues::TravelDistance, value);
    // whole percent of a million units, no more than complete
    TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_runmillionmeters, double(std::min(total / 10000, 100)));
}

// ---------------------------------------------------------------------------------------------
// developer operations

void TaskHandler::TESTING_setNewWeeklyTasks() {
    engine::Log::debug("TESTING_setNewWeeklyTasks");
    if (!weeklyPlayerEventTasks) weeklyPlayerEventTasks = std::make_shared<PlayerTasks>();
    auto hunt = std::make_shared<TaskBase::Task>(Gval::TaskType::COLLECTMAPPEACES, Gval::GLOBALTYPE::None, 3, false, false);
    hunt->descriptionID = Loc::ID::text_playerevent_travel_distance;
    hunt->userDataType = UserData::IntValues::Progress_Weekly_Map_Peace_Collect;
    hunt->targetRewardType = Gval::GLOBALTYPE::Treasure_GoldenTrophy;
    auto& weekly = weeklyPlayerEventTasks->tasks;
    if (weekly.empty()) weekly.push_back(hunt);
    else weekly[0] = hunt;
    if (Main::instance && Main::instance->userData)
        Main::instance->userData->setInt(UserData::IntValues::Progress_Weekly_Map_Peace_Collect, 0);
}

void TaskHandler::TESTING_setNewDailyTasks() {
    engine::Log::debug("TESTING_setNewDailyTasks");
    if (!dailyPlayerEventTasks) dailyPlayerEventTasks = std::make_shared<PlayerTasks>();
    UserData* ud = Main::instance ? Main::instance->userData.get() : nullptr;
    const std::string testWord = "SKIDLARK";
    if (ud) {
        ud->setLong(UserData::LongValues::DailyWord, Network::StringToLongPacker::pack(testWord));
        DailyWord = Network::StringToLongPacker::unpack(ud->getLong(UserData::LongValues::DailyWord));
    } else {
        DailyWord = testWord;
    }
    engine::Log::debug("daily word " + DailyWord + " (" + std::to_string(DailyWord.size()) + " letters)");

    using TT = Gval::TaskType;
    using GT = Gval::GLOBALTYPE;
    using IV = UserData::IntValues;
    struct Fixed {
        TT kind;
        GT target;
        int maximum;
        Loc::ID description;
        IV slot;
        GT reward;
    };
    const Fixed fixed[] = {
        {TT::COLLECTLETTERS, GT::None, int(DailyWord.size()), Loc::ID::loc_none, IV::Daily_PlayerEvent_01,
         GT::Bonus_Score_Increase_01},
        {TT::COLLECTKOINS, GT::Vehicle_Formula, 200, Loc::ID::text_playerevent_travel_distance, IV::Daily_PlayerEvent_02,
         GT::Bonus_Koin_Increase_01},
        {TT::COLLECTPOWERUPS, GT::Vehicle_Donut, 300, Loc::ID::text_playerevent_travel_distance,
         IV::Daily_PlayerEvent_03, GT::Bonus_Powerup_Increase_01},
    };
    auto& daily = dailyPlayerEventTasks->tasks;
    daily.clear();
    for (const Fixed& f : fixed) {
        auto task = std::make_shared<TaskBase::Task>(f.kind, f.target, f.maximum, false, false);
        task->descriptionID = f.description;
        task->userDataType = f.slot;
        task->targetRewardType = f.reward;
        daily.push_back(task);
        if (ud) ud->setInt(f.slot, 0);
        if (f.target != GT::None) IAPHandler::TryAddDailyEventShopItem(f.target, "-1");
    }
}

nlohmann::json TaskHandler::build_dicktinary() {
    return nlohmann::json{{"playerEventTaskType", "REACHDISTANCE"},
                          {"playerEventTargetType", "Vehicle_Formula"},
                          {"playerEventCompletionMax", 1000}};
}

// ---------------------------------------------------------------------------------------------
// bosses

void TaskHandler::SetNewNextBossAvailableTime(Gval::THEME theme) {
    UserData* ud = Main::instance ? Main::instance->userData.get() : nullptr;
    const GeneralConfigsAsset* configs = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    if (!ud || !configs) return;
    // a theme without a boss names no slot: findIntSlot says so and nothing changes
    std::optional<UserData::IntValues> slot = UserData::findIntSlot("Boss_NextAvailableTime_" + engine::enumName(theme));
    if (!slot) return;
    ud->setInt(*slot, NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() + configs->BossAvailableAfterTimeInSeconds);
}

void TaskHandler::SetBossDefeated(Gval::GLOBALTYPE globalType) {
    UserData* ud = Main::instance ? Main::instance->userData.get() : nullptr;
    if (!ud) return;
    const int defeated = ud->getInt(UserData::IntValues::Defeated_WeeklyBosses);
    if (defeated < -1) return;  // the week's boss hunt is already claimed
    std::optional<UserData::BossDefeatedFlag> flag = UserData::findBossDefeatedFlag(engine::enumName(globalType));
    if (!flag) return;
    ud->setInt(UserData::IntValues::Defeated_WeeklyBosses, defeated | int(*flag));
}

int TaskHandler::GetBossDefeatedCount() const {
    const UserData* ud = Main::instance ? Main::instance->userData.get() : nullptr;
    if (!ud) return 0;
    const int defeated = ud->getInt(UserData::IntValues::Defeated_WeeklyBosses);
    if (defeated == -2) return -2;
    using F = UserData::BossDefeatedFlag;
    int count = 0;
    for (F bit : {F::Boss_WOODS, F::Boss_CITY, F::Boss_FILMSET, F::Boss_PARK, F::Boss_WASTELAND})
        if (defeated & int(bit)) ++count;
    return count;
}

void TaskHandler::ResetFearFactorProgress() {
    if (PlayerProgress* progress = PlayerProgress::current()) progress->ResetFearFactorProgress();
}
