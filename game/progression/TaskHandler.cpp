#include "game/progression/TaskHandler.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/frame/GeneralConfigsAsset.h"
#include "game/frame/Main.h"
#include "game/frame/ResLoad.h"
#include "game/services/SocialMediaGooglePlay.h"
#include "game/services/SocialMediaManager.h"

void TaskHandler::awake() { instance = this; }

void TaskHandler::onDestroy() {
    if (instance.get() == this) instance.reset();
}

void TaskHandler::ActivateGooglePlayGamesSocialPlatform() {
    SocialMediaManager* sm = SocialMediaManager::instance.get();
    if (!sm || !sm->gplay || !sm->gplay->loggedIn()) return;
    engine::Sdk::gameServices().signIn(true, [](bool) {});
}

void TaskHandler::EngagementHandlerWeeklyMissions(const nlohmann::json& answer) {
    Main::WaitingDDNARequest = false;
    bool wellFormed = answer.is_object() && answer.contains("parameters") && answer["parameters"].is_object();
    if (wellFormed || !Main::instance || !Main::instance->userData) return;
    weeklyPlayerEventTasks.tasks.clear();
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
}
