/*
 * Starts the analytics service for a player and turns the game's statistics records into named
 * events. Analytics::init stores the player's id in userIdText_ and installs the push handlers;
 * the start then happens either directly or inside the registration callback, which reads that
 * stored id. The send methods drop their record while the service is stopped, so they have an
 * effect after a start. Run-end, session-end and account events are just recorded, while tutorial
 * and progress events also ask for an upload; sendNow does so on demand. The calendar methods
 * share one clock through now().
 */
#include "game/services/Analytics.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/app/WallClock.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "game/base/AppState.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/RenderTimeCollector.h"
#include "game/base/Settings.h"
#include "game/playerdata/UserData.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerProgress.h"

namespace {

// Null until the settings and their feature switches exist, so callers test the result before
// reading a switch.
const FeatureOnOff* features() { return Settings::instance ? Settings::instance->features.get() : nullptr; }
UserData* userData() { return AppState::userData(); }


void startService(const std::string& userId) {
    engine::AnalyticsSettings settings;
    settings.userId = userId;
    settings.clientVersion = engine::Application::version();
    const FeatureOnOff* f = features();
    // The service gets a copy of the server clock as it stands at this moment. A clock assigned
    // later reaches it at its next start, whereas now() looks at serverClock on each call.
    if (f && f->networking && Analytics::serverClock) settings.clock = Analytics::serverClock;
    else settings.clock = [] { return engine::WallClock::now(); };
    engine::Sdk::analytics().start(settings);
}

}  // namespace

// Reads serverClock anew on each call, so the calendar values move from the wall clock to the
// server's time as soon as that clock is set.
std::chrono::system_clock::time_point Analytics::now() {
    return serverClock ? serverClock() : engine::WallClock::now();
}

int Analytics::GetDayOfWeek() { return engine::WallClock::localTime(now()).tm_wday; }

// tm_yday counts from 0, hence the inner + 1. The number rises on days divisible by 7: day 6 gives
// 6 / 7 + 1 = 1, day 7 gives 2 and day 365 gives 53. It is not tied to a weekday.
int Analytics::GetWeekOfYear() { return (engine::WallClock::localTime(now()).tm_yday + 1) / 7 + 1; }

int Analytics::DailyEventRemainingTime() {
    constexpr double kDay = 24 * 60 * 60;
    const auto t = now();
    // Adding the UTC offset before taking the remainder makes the day boundary fall at local
    // midnight instead of UTC midnight.
    const double local = std::chrono::duration<double>(t.time_since_epoch() + engine::WallClock::utcOffset(t)).count();
    double sinceMidnight = std::fmod(local, kDay);
    // fmod keeps the sign of its first argument, so a time before the epoch would give a negative
    // remainder; adding a day brings it back into range.
    if (sinceMidnight < 0) sinceMidnight += kDay;
    // The cast drops the fraction: at 23:59:30.5 local time 29.5 seconds remain and 29 is
    // returned. Exactly at midnight the result is a full 86400.
    return int(kDay - sinceMidnight);
}

// Calling this again for the player the service already runs for changes nothing. For another
// player the service is stopped first, because the registration callback starts it only when it is
// not running.
void Analytics::init(int64_t userId) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    const std::string id = std::to_string(userId);
    if (service.hasStarted()) {
        if (service.userId() == id) return;
        service.stop();
    }
    // Must be set before the registration below, since the callback takes the id from here and not
    // from a captured copy.
    userIdText_ = id;
    const FeatureOnOff* f = features();
    if (f && f->analyticsLiveMode) engine::Sdk::attribution().setCustomerUserId(id);

    UserData* ud = userData();
    // A run count of 0 marks a new player. This has to come before the push setting is read at the
    // end, so that a new player takes the registration path.
    if (ud && ud->getInt(UserData::IntValues::RunCount) == 0) ud->setInt(UserData::IntValues::PushNotificationsEnabled, 1);

    engine::AnalyticsPushHandlers handlers;
    // Runs when the device's registration arrives. The id is passed on in any case; the service
    // starts only if the player still wants notifications and it is not running yet, so a repeated
    // registration does not start it twice.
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
    // The handlers are installed before registering, so the registration callback is in place when
    // the answer comes.
    service.setPushHandlers(std::move(handlers));

    // Without user data the push setting counts as off and the service starts at once.
    if (ud && ud->getInt(UserData::IntValues::PushNotificationsEnabled) == 1) service.registerForPushNotifications();
    else startService(userIdText_);
}

void Analytics::RestartDDNA(bool registerForPushNotifications) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    if (registerForPushNotifications) {
        // The stop is needed because the registered handler from init skips the start while the
        // service runs.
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
    // Stays empty when no handler was given, so the request is still sent but its answer goes
    // nowhere.
    engine::EngagementCallback callback;
    if (handler) {
        // Handler and decision point are captured by value because the reply comes after this call
        // has returned.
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
    // The launch is marked from a run count of 2 upward; with 0 or 1, or without user data, the
    // notification is ignored.
    if (!ud || ud->getInt(UserData::IntValues::RunCount) <= 1) return;
    if (AppState::playState())
        AppState::playState()->LaunchedWithPushNotificationForNewPrizes = true;
}

// Leaves the service itself running; the next init compares its id with the new player's and stops
// it if they differ. After this the record pointers are null until they are made again.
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
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params["tutorial_step"] = record.stage_count;
    params["skippedTutorial"] = record.skippedTutorial;
    // The frame rate is left out when there is no collector or no measured value, so that a 0 is
    // not reported as a real rate.
    if (const RenderTimeCollector* collector = RenderTimeCollector::instance.get())
        if (const float fps = collector->getAvgFps(); fps > 0) params["avgfps_tutorialrun"] = fps;
    service.recordEvent("tutorialRunData", params);
    if (!service.isUploading()) service.upload();
}

void Analytics::sendRundEndAnalytics(const SessionStatisticsRunEnd& record) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    if (!service.hasStarted()) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    params["characterId"] = record.characterId;
    params["vehicleId"] = record.vehicleId;
    params["currency_reward"] = record.currency_reward;
    params["distance_travelled"] = record.distance_travelled;
    params["score"] = record.score;
    // Zero is the record's default and means not measured, so these two values are then missing
    // from the event.
    if (record.average_fps > 0) params["average_fps"] = record.average_fps;
    if (record.average_rendertime > 0) params["average_rendertime"] = record.average_rendertime;
    params["theme"] = record.theme;
    params["picture_taken_count"] = record.picture_taken_count;
    service.recordEvent("runEnd", params);
}

void Analytics::SessionStatistics::reset() {
    // Assigning a fresh record clears the counters in one step, so the two values that outlive a
    // session are saved before it and put back after it.
    const int keepRunLength = runLengthOverall, keepRunCount = runCount;
    *this = SessionStatistics();
    runLengthOverall = keepRunLength;
    runCount = keepRunCount;
}

// A tick is 100 nanoseconds, so 10000000 make a second: a difference of 25000000 gives 2. The cap
// of 86400 is applied in 64 bits before the cast, so a huge difference, such as one from a start
// of 0, cannot overflow the int.
int Analytics::durationSeconds(int64_t startTicks, int64_t endTicks) {
    const int64_t diff = endTicks - startTicks;
    if (diff <= 9999999) return 0;
    return int(std::min<int64_t>(diff / 10000000, 86400));
}

void Analytics::sendSessionEndAnalytics(const SessionStatistics& r) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    if (!service.hasStarted()) return;
    const UserData* ud = userData();
    // Counts the unlocked entries of a roster; a missing roster counts as 0 and null entries are
    // skipped.
    auto unlocked = [](const PlayerProgress::Roster* list) {
        int n = 0;
        if (list)
            for (const auto& c : *list) n += c && c->isUnlocked() ? 1 : 0;
        return n;
    };
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    // Taken from the player's data, not from the record, whose own sessionCount is not sent.
    p["sessionCount"] = ud ? ud->getInt(UserData::IntValues::SessionCount) : 0;
    p["sessionDuration"] = durationSeconds(r.startTicks, r.endTicks);
    p["coinsGained"] = r.coinsGained;
    p["coinsUsed"] = r.coinsUsed;
    p["runCount"] = r.runCount;
    p["button_fb_share_image_pressed"] = r.button_fb_share_image_pressed;
    p["button_share_image_native_pressed"] = r.button_share_image_native_pressed;
    p["missions_completed"] = r.missions_completed;
    p["disconnected_from_server"] = r.disconnected_from_server;
    p["ad_OPEN_GACHA_BOX_count"] = r.ad_OPEN_GACHA_BOX_count;
    p["ad_DOUBLE_KOINS_count"] = r.ad_DOUBLE_KOINS_count;
    p["ad_RESET_GACHA_YARD_count"] = r.ad_RESET_GACHA_YARD_count;
    p["ad_PURCHASE_VEHICLE_count"] = r.ad_PURCHASE_VEHICLE_count;
    p["ad_REMOVE_ITEM_BY_AD_count"] = r.ad_REMOVE_ITEM_BY_AD_count;
    p["ad_DEMOLISH_VEHICLE_count"] = r.ad_DEMOLISH_VEHICLE_count;
    p["ad_RETRYMINE_count"] = r.ad_RETRYMINE_count;
    p["ad_DAILYTASKSCOMPLETEDREWARD_count"] = r.ad_DAILYTASKSCOMPLETEDREWARD_count;
    p["ad_EXTRAPART_count"] = r.ad_EXTRAPART_count;
    p["ad_DOUBLELOGINBONUS_count"] = r.ad_DOUBLELOGINBONUS_count;
    p["playerLevel"] = ud ? ud->getInt(UserData::IntValues::PlayerLevel) : 0;
    p["unlocked_vehicles"] = unlocked(PlayerProgress::vehicles());
    p["unlocked_characters"] = unlocked(PlayerProgress::characters());
    p["unlocked_items_count"] = r.unlocked_items_count;
    p["ads_not_available_count"] = r.ads_not_available_count;
    // The event's name for this value differs from the field's: equip_item is sent as
    // item_inserted.
    p["item_inserted"] = r.equip_item;
    p["event_completed"] = r.event_completed;
    p["daily_events_null_count"] = r.daily_events_null_count;
    p["purchaseFailedReason_0"] = r.purchaseFailedReason_0;
    p["purchaseFailedReason_X"] = r.purchaseFailedReason_X;
    service.recordEvent("sessionEnd", p);
}

void Analytics::accountInfo(bool facebookLinked, bool googleLinked, bool disabled) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    if (!service.hasStarted()) return;
    nlohmann::ordered_json p = nlohmann::ordered_json::object();
    p["facebookLinked"] = facebookLinked ? 1 : 0;
    p["googleLinked"] = googleLinked ? 1 : 0;
    p["accountDisabled"] = disabled ? 1 : 0;
    service.recordEvent("accountInfo", p);
}

void Analytics::sendNow() {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    if (service.hasStarted() && !service.isUploading()) service.upload();
}

// Missing user data or a missing task handler does not hold the event back: the day and week
// counts are then sent as 0 and the daily challenges as not completed.
void Analytics::sendProgressAnalytics(const SessionStatisticsProgress& record) {
    engine::AnalyticsService& service = engine::Sdk::analytics();
    if (!service.hasStarted()) return;
    const UserData* ud = userData();
    const TaskHandler* tasks = TaskHandler::instance.get();
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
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
