#include "game/services/Analytics.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/WallClock.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "game/frame/FeatureOnOff.h"
#include "game/frame/Main.h"
#include "game/frame/RenderTimeCollector.h"
#include "game/frame/Settings.h"
#include "game/playerdata/UserData.h"
#include "game/progression/TaskHandler.h"

namespace {

const FeatureOnOff* features() { return Settings::instance ? Settings::instance->features.get() : nullptr; }
UserData* userData() { return Main::instance && Main::instance->userData ? Main::instance->userData.get() : nullptr; }


void startService(const std::string& userId) {
    engine::AnalyticsSettings settings;
    settings.userId = userId;
    settings.clientVersion = engine::Application::version();
    const FeatureOnOff* f = features();
    if (f && f->networking && Analytics::serverClock) settings.clock = Analytics::serverClock;
    else settings.clock = [] { return engine::WallClock::now(); };
    engine::Sdk::analytics().start(settings);
}

}  // namespace

std::chrono::system_clock::time_point Analytics::now() {
    return serverClock ? serverClock() : engine::WallClock::now();
}

int Analytics::GetDayOfWeek() { return engine::WallClock::localTime(now()).tm_wday; }

int Analytics::GetWeekOfYear() { return (engine::WallClock::localTime(now()).tm_yday + 1) / 7 + 1; }

int Analytics::DailyEventRemainingTime() {
    constexpr double kDay = 24 * 60 * 60;
    const auto t = now();
    const double local = std::chrono::duration<double>(t.time_since_epoch() + engine::WallClock::utcOffset(t)).count();
    double sinceMidnight = std::fmod(local, kDay);
    if (sinceMidnight < 0) sinceMidnight += kDay;
    return int(kDay - sinceMidnight);
}

void Analytics::init(int64_t userId) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    const std::string id = std::to_string(userId);
    if (service.hasStarted()) {
        if (service.userId() == id) return;
        service.stop();
    }
    userIdText_ = id;
    const FeatureOnOff* f = features();
    if (f && f->analyticsLiveMode) engine::Sdk::attribution().setCustomerUserId(id);

    UserData* ud = userData();
    if (ud && ud->getInt(UserData::IntValues::RunCount) == 0) ud->setInt(UserData::IntValues::PushNotificationsEnabled, 1);

    engine::AnalyticsPushHandlers handlers;
    handlers.registered = [](const std::string& registrationId) {
        engine::AnalyticsService& s = engine::Sdk::analytics();
        s.setPushRegistrationId(registrationId);
        const UserData* data = userData();
        if (data && data->getInt(UserData::IntValues::PushNotificationsEnabled) == 1 && !s.hasStarted())
            startService(userIdText_);
    };
    handlers.registrationFailed = [](const std::string&) {};
    handlers.notificationReceived = [](const nlohmann::json&) {};
    handlers.launchedWithNotification = [](const nlohmann::json& payload) { ProcessNotificationEvent(payload); };
    service.setPushHandlers(std::move(handlers));

    if (ud && ud->getInt(UserData::IntValues::PushNotificationsEnabled) == 1) service.registerForPushNotifications();
    else startService(userIdText_);
}

void Analytics::RestartDDNA(bool registerForPushNotifications) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    if (registerForPushNotifications) {
        service.stop();
        service.registerForPushNotifications();
    } else {
        service.unregisterForPushNotifications();
    }
}

void Analytics::RequestEngagement(const std::string& decisionPoint, EngagementHandler handler) {
    nlohmann::json params = nlohmann::json::object();
    if (decisionPoint == "DailyEvent") params["dayOfWeek"] = int64_t(GetDayOfWeek());
    else if (decisionPoint == "WeeklyMissions") params["weekNumber"] = int64_t(GetWeekOfYear());
    engine::EngagementCallback callback;
    if (handler) {
        callback = [handler, decisionPoint](const engine::EngagementReply& reply) {
            if (reply.ok) handler(reply.parameters);
            else engine::Log::debug("Analytics: engagement ", decisionPoint, " failed: ", reply.error);
        };
    }
    engine::Sdk::analytics().requestEngagement(decisionPoint, params, std::move(callback));
}

void Analytics::ProcessNotificationEvent(const nlohmann::json& payload) {
    if (!payload.is_object() || !payload.contains("new-prize-box")) return;
    UserData* ud = userData();
    if (!ud || ud->getInt(UserData::IntValues::RunCount) <= 1) return;
    if (Main::instance && Main::instance->PlayStateValuesInfo)
        Main::instance->PlayStateValuesInfo->LaunchedWithPushNotificationForNewPrizes = true;
}

void Analytics::resetPlayerState() {
    Analytics_Session.reset();
    Analytics_Session_RunEnd.reset();
    Analytics_TutorialRunStatistics.reset();
    Analytics_SessionStatisticsProgress.reset();
    userIdText_.clear();
}

void Analytics::sendTutorialRunStatistics(const TutorialRunStatistics& record) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    if (!service.hasStarted()) return;
    nlohmann::json params = nlohmann::json::object();
    params["tutorial_step"] = record.stage_count;
    params["skippedTutorial"] = record.skippedTutorial;
    if (const RenderTimeCollector* collector = RenderTimeCollector::instance.get())
        if (const float fps = collector->getAvgFps(); fps > 0) params["avgfps_tutorialrun"] = fps;
    service.recordEvent("tutorialRunData", params);
    if (!service.isUploading()) service.upload();
}

void Analytics::sendRundEndAnalytics(const SessionStatisticsRunEnd& record) {
    nlohmann::json params = nlohmann::json::object();
    params["vehicleId"] = record.vehicleId;
    params["characterId"] = record.characterId;
    params["score"] = int64_t(record.score);
    params["distance_travelled"] = int64_t(record.distance_travelled);
    params["currency_reward"] = int64_t(record.currency_reward);
    params["picture_taken_count"] = int64_t(record.picture_taken_count);
    params["theme"] = record.theme;
    params["average_fps"] = record.average_fps;
    params["average_rendertime"] = record.average_rendertime;
    engine::Sdk::analytics().recordEvent("runEnd", params);
}

void Analytics::sendProgressAnalytics(const SessionStatisticsProgress& record) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    if (!service.hasStarted()) return;
    const UserData* ud = userData();
    const TaskHandler* tasks = TaskHandler::instance.get();
    nlohmann::json params = nlohmann::json::object();
    params["runcount_progress"] = int64_t(record.runcount_progress);
    // a record no boss has filled yet names no theme
    params["themeUnlocked"] = record.themeUnlocked.empty() ? std::string("None") : record.themeUnlocked;
    params["bossTryouts"] = int64_t(record.bossTryouts);
    params["daysPlayed"] = int64_t(ud ? ud->getInt(UserData::IntValues::Days_Played) : 0);
    params["weeksPlayed"] = int64_t(ud ? ud->getInt(UserData::IntValues::Weeks_Played) : 0);
    params["dayOfWeek"] = int64_t(GetDayOfWeek());
    params["dailyChallengesCompleted"] = tasks ? tasks->AreAllDailyChallengesCompleted() : false;
    service.recordEvent("progressData", params);
    if (!service.isUploading()) service.upload();
}
