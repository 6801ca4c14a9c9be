#pragma once
// The game's contact with the analytics and engagement service: starting it for the player with
// push-notification registration, the engagement requests whose replies carry the daily and weekly
// tasks, the local calendar the task timers use, and the statistics records the game fills while it
// runs. Class-level members only. Main thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class Analytics {
public:
    // Counters of the current play session.
    struct SessionStatistics {
        int64_t startTicks = 0;  // server ticks when the play session opened
        int64_t endTicks = 0;    // server ticks when it closed
        int sessionCount = 0;    // cleared at session start; the event sends the player's session count
        int runLengthOverall = 0;  // distances of the runs since the application started; never sent
        int runCount = 0;          // the player's run count, copied at each raise
        double coinsGained = 0;
        double coinsUsed = 0;
        int button_fb_share_image_pressed = 0;
        int button_share_image_native_pressed = 0;
        int missions_completed = 0;  // openings of the reward-claim panel
        int disconnected_from_server = 0;
        // rewarded ads granted, by purpose (none raises the vehicle purchase's)
        int ad_OPEN_GACHA_BOX_count = 0;
        int ad_DOUBLE_KOINS_count = 0;
        int ad_RESET_GACHA_YARD_count = 0;
        int ad_PURCHASE_VEHICLE_count = 0;
        int ad_REMOVE_ITEM_BY_AD_count = 0;
        int ad_DEMOLISH_VEHICLE_count = 0;
        int ad_RETRYMINE_count = 0;
        int ad_DAILYTASKSCOMPLETEDREWARD_count = 0;
        int ad_EXTRAPART_count = 0;
        int ad_DOUBLELOGINBONUS_count = 0;
        int unlocked_items_count = 0;
        int equip_item = 0;
        int event_completed = 0;  // event tasks completed this session
        int ads_not_available_count = 0;  // polls that found a ready video gone
        int daily_events_null_count = 0;  // the events panel, finding no daily tasks, asked again
        int purchaseFailedReason_0 = 0;
        int purchaseFailedReason_X = 0;

        // Clears the ticks, sessionCount and every counter from coinsGained on; the run length and
        // run count stay.
        void reset();
    };
    // Values of the run that just ended.
    struct SessionStatisticsRunEnd {
        float average_fps = 0;
        float average_rendertime = 0;
        // filled by the results panel
        std::string vehicleId;
        std::string characterId;
        int score = 0;
        int distance_travelled = 0;
        int currency_reward = 0;
        int picture_taken_count = 0;
        std::string theme;
    };
    // Progress of the first-gameplay tutorial run.
    struct TutorialRunStatistics {
        int stage_count = 0;
        int skippedTutorial = 0;
    };
    // Values of the progress event.
    struct SessionStatisticsProgress {
        int runcount_progress = 0;
        std::string themeUnlocked;
        int bossTryouts = 0;
    };

    // Made by the start-up each time it runs; null before that, so callers check.
    static inline std::shared_ptr<SessionStatistics> Analytics_Session;
    static inline std::shared_ptr<SessionStatisticsRunEnd> Analytics_Session_RunEnd;
    static inline std::shared_ptr<TutorialRunStatistics> Analytics_TutorialRunStatistics;
    static inline std::shared_ptr<SessionStatisticsProgress> Analytics_SessionStatisticsProgress;

    // The game server's clock, set by the online layer once it knows it (based on the wall clock,
    // engine::WallClock); unset: the wall clock itself.
    static inline std::function<std::chrono::system_clock::time_point()> serverClock;

    using EngagementHandler = std::function<void(const nlohmann::json& answer)>;

    // Starts the service for this player (restarting it when it runs for another player): a new
    // player gets push notifications switched on; with push on the service starts once the device
    // is registered for push, otherwise at once.
    static void init(int64_t userId);
    // With true stops the service and registers for push notifications again (the registration
    // starts it anew); with false unregisters from push notifications and leaves it running.
    static void RestartDDNA(bool registerForPushNotifications);
    // Asks a decision point. "DailyEvent" carries "dayOfWeek", "WeeklyMissions" "weekNumber". The
    // answer's parameters reach handler on the main thread in a later frame; a failed request or no
    // handler drops the answer.
    static void RequestEngagement(const std::string& decisionPoint, EngagementHandler handler);

    // Of the server clock in local time: 0 Sunday to 6 Saturday.
    static int GetDayOfWeek();
    // The day of the year (1 to 366) divided by 7, plus 1.
    static int GetWeekOfYear();
    // Whole seconds from the server clock's local time to the next local midnight (0 in the last
    // second of the day).
    static int DailyEventRemainingTime();

    // A launch from a notification: a payload holding "new-prize-box" marks the launch for the
    // prize panels (for players past their first runs).
    static void ProcessNotificationEvent(const nlohmann::json& payload);

    // Records "tutorialRunData" (the stage reached, whether it was skipped, the tutorial run's mean
    // frame rate when one was measured) and uploads at once. Dropped while the service is stopped.
    static void sendTutorialRunStatistics(const TutorialRunStatistics& record);

    // Records the "runEnd" event of the run that just ended (no upload of its own); the frame-rate
    // values only when measured.
    static void sendRundEndAnalytics(const SessionStatisticsRunEnd& record);
    // Records "sessionEnd" (no upload of its own): the session's counters, its length and the
    // player's level and unlocked vehicles and riders.
    static void sendSessionEndAnalytics(const SessionStatistics& record);
    // Records "accountInfo" with each flag as 0 or 1.
    static void accountInfo(bool facebookLinked, bool googleLinked, bool disabled);
    // Uploads what was recorded now, when the service runs and is not uploading already.
    static void sendNow();
    // Whole seconds from start to end ticks: 0 under one second (or backwards), at most one day.
    static int durationSeconds(int64_t startTicks, int64_t endTicks);
    // Records the "progressData" event and uploads at once.
    static void sendProgressAnalytics(const SessionStatisticsProgress& record);

    // Forgets the player: the statistics records (the next start-up makes new ones) and the id the
    // service was started for. Run by the application reload before another account starts.
    static void resetPlayerState();

private:
    static std::chrono::system_clock::time_point now();
    static inline std::string userIdText_;
};
