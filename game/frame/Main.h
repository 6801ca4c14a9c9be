#pragma once
// The frame controller: one component on an object of the start scene, kept across every scene
// load. It owns the game state and its music, runs the per-frame step (slow motion, the shared
// shader clock, the connection watchdog, the online session), reacts to the menu scene having
// loaded, loads run levels and menus, and holds the long-lived data records.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/base/AppState.h"
#include "game/base/GameClock.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"
#include "game/playerdata/UserData.h"
#include "game/progression/GamePlayData.h"
#include "game/progression/PlayStateValues.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/RewardsAsset.h"
#include "game/progression/TaskBase.h"
#include "game/run/world/road/LevelTemplate.h"
#include "game/services/ADHandler.h"

namespace engine {
class GameObject;
class Scene;
class Sprite;
class Texture2D;
enum class LoadSceneMode;
}
namespace Jobs {
struct AccountData;
}
class ADHandler;
class AppsflyerInit;
class CharacterData;
class CharacterInfoAsset;
class DummyEventSystem;
class Highscores;
class ItemAsset;
class NotificationLog;
class OnlineSession;

class Main : public engine::Behaviour {
public:
    // ---- the record of one run (it belongs to the run; settled by the progress owner) ----
    using GamePlayData = ::GamePlayData;

    // ---- state kept while the application runs ----
    using PlayStateValues = ::PlayStateValues;

    using CharacterList = std::vector<std::shared_ptr<CharacterData>>;
    using CharacterMap = std::map<Gval::GLOBALTYPE, std::shared_ptr<CharacterData>>;

    // ---- class-level (kept in AppState, which code that needs only these includes) ----
    static inline engine::Ref<Main> instance;
    static inline Gval::GAMESTATE& gameState = AppState::gameState;
    static inline engine::Ref<engine::GameObject>& activeCamera = AppState::activeCamera;
    static inline engine::Ref<engine::GameObject>& playerCamera = AppState::playerCamera;
    static inline engine::Ref<engine::GameObject>& darkenedCamera = AppState::darkenedCamera;
    static inline engine::Ref<DummyEventSystem>& DummyEventSystemInstance = AppState::DummyEventSystemInstance;
    static inline engine::Vector3& ZeroVector = AppState::ZeroVector;
    static inline engine::Vector3& UpVector = AppState::UpVector;
    static inline engine::Vector3& DownVector = AppState::DownVector;
    static inline engine::Vector3& ForwardVector = AppState::ForwardVector;
    static inline engine::Vector3& RightVector = AppState::RightVector;
    static inline engine::Vector3& OneVector = AppState::OneVector;
    static inline bool& WaitingDDNARequest = AppState::WaitingDDNARequest;
    static inline std::shared_ptr<Jobs::AccountData>& account = AppState::account;

    // ---- data records ----
    std::shared_ptr<UserData> userData;
    std::shared_ptr<OnlineSession> session;
    std::shared_ptr<Highscores> highscores;
    std::shared_ptr<NotificationLog> notificationLog;
    std::shared_ptr<PlayStateValues> PlayStateValuesInfo;
    std::shared_ptr<GamePlayData> GamePlayValues;
    CharacterList currentVehicles;
    CharacterMap dictVehicles;
    CharacterList currentCharacters;
    CharacterMap dictCharacters;
    CharacterList currentEnemies;
    std::shared_ptr<CharacterData> selectedVehicle, selectedCharacter;
    std::shared_ptr<CharacterData> vehicleJustUnlocked, characterJustUnlocked;
    // the task whose skip an ad pays for (kept by the ad handler)
    static inline std::shared_ptr<TaskBase::Task>& skipTaskTemporaryHolder = ::ADHandler::skipTaskTemporaryHolder;
    std::vector<std::shared_ptr<engine::GameObject>> allLevelBlocks;  // authored level-block templates

    // ---- flags and values ----
    bool jumpByInput = false;
    bool AllowAllMovementInputs = true;
    float reset_daily_events_time = 5;
    bool resetDailyEvents = false;
    bool DailyEventEngageRequestsSend = false;
    int buddy_hit_count = 2;
    int chunkIndex_debug = 0;
    engine::Ref<engine::GameObject> MenuCanvas_no_network_connection_outsideUI;
    engine::Ref<engine::GameObject> MenuCanvas_login_outsideUI;
    engine::Ref<engine::GameObject> MenuCanvas_updateRequired;
    std::vector<Loc::ID> LegacyDataAchievementChecks;
    float customTime = 0;
    bool disconnectedFromServer = false;
    bool disconnectedFromServerPopupActive = false;
    float disconnectedFromServerTime = 0;
    // the slow motion (kept in GameClock, which the run's code uses itself)
    static inline bool& slowTime = GameClock::slowTime;
    static inline float& slowTimeValue = GameClock::slowTimeValue;
    static inline float& slowTimeDuration = GameClock::slowTimeDuration;
    static inline float& fixedTimeValue = GameClock::fixedTimeValue;
    static inline float& slowDownSpeed = GameClock::slowDownSpeed;
    bool loadingLevel = false;
    engine::Ref<::ADHandler> ADHandler;
    engine::Ref<::AppsflyerInit> AppsFlyerInit;

    // The owner of the player's progress, bound to userData (made on first use, bound again when
    // the record is replaced). New code calls it; the player-value members below forward to it.
    PlayerProgress& progress() const;

    // ---- lifecycle ----
    void awake() override;
    void onDestroy() override;
    void update() override;
    void onApplicationPause(bool paused) override;

    // ---- game state and time ----
    void setGameState(Gval::GAMESTATE s);
    void setTimeScale(engine::Component* caller, float value);
    void slowDownTime(float value, float speed, float duration);
    void checkConnectedToServer();

    // ---- levels and menus ----
    void loadLevel();
    engine::Routine levelLoading();
    void loadMenu(const std::string& arg = "");
    void sceneLoaded(engine::Scene* scene, engine::LoadSceneMode mode);
    void menuSceneLoaded();
    void makeSureCharacterPrefabsAreLoaded();
    // The chunk difficulty ceiling of the next run, from the record score and the run count.
    int GetCurrentChunkDifficultyRampUpValue();

    // ---- panels ----
    void showUpdateRequiredPopup();

    // ---- player values ----
    bool updateRecordScore(int value);
    void addCurrency(int amount);
    // The item's stored stats gain 1 upgrade point.
    void addNewItem(const std::shared_ptr<ItemAsset>& item);
    // Adds the points to the item's stored stats; an item without stored values gets its record.
    void addUpgradePointsToItem(const std::shared_ptr<ItemAsset>& item, int points);
    // The item stock: the int slot named like the item kind. No bounds: a removal may go below 0.
    int GetItemCount(Gval::GLOBALTYPE item);
    void AddAmountOfItemsInStock(Gval::GLOBALTYPE item, int amount);
    void RemoveAmountOfItemsInStock(Gval::GLOBALTYPE item, int amount);
    // Some loaded item is in stock.
    bool OneItemOnInventory();
    Gval::THEME GetSelectedTheme();
    // The run's theme flow: the selected theme, 555 chunks a pass.
    std::vector<LevelTemplate::THEMEFLOW> setCorrectTheme();
    int GetPlayerLevel() const;
    int GetPlayerLevelProgressAndRewardIndex(int maxIndex);
    void SetTouchSensitivityToJump(int value);
    void SetColorBlindMode(int value, bool resetValue);
    // The settings switch: the mode is applied only when it differs from the stored one.
    void SetColorBlindMode(int value) { SetColorBlindMode(value, false); }
    // The player accepted targeted advertising.
    void AcceptedAdvertisement();
    // Tools::AreColorsEqual.
    static bool AreColorsEqual(const engine::Color& a, const engine::Color& b);
    void Forced_things_at_start();
    void LoadSavedLanguage();
    std::shared_ptr<engine::Sprite> getFriendIcon();
    int GetThemeFearFactorMaxValue(Gval::THEME theme) const;

    // ---- theme and totem progress ----
    // The theme's progress slot; negative while locked; 555 for a value that is no playable theme.
    int GetThemeProgressDataValue(Gval::THEME theme) const;
    // The theme's power-totem slot (named like the theme's totem kind); -1 without a totem.
    int GetThemeTotemProgress(Gval::THEME theme) const;
    // How many of the five power totems are built (slot at 5 or more).
    int TotemsUnlockedCount() const;
    bool IsAtleastOneVehicleBasedOnCategoryUnlocked(Gval::MYSTERYBOXTYPES category) const;

    // ---- analytics engagements and game services ----
    void CallDDNAEngagementRequests();
    engine::Routine SendAndWaitDDNARequests(bool waitForResponse);
    void CheckGooglePlayLoggedInStatusForACertainAmountOfTime();
    engine::Routine CheckGooglePlayerServicesLoggedInStatus();

    void quit();

    // ---- progression operations ----
    // One step further for the theme: its progress slot gains 1 while it holds 5 or less (a locked
    // theme at -1 opens at 0); at 5 (6 for CITY and WASTELAND) or more the theme's mission vehicle is
    // unlocked. Any value that is not one of the six themes does nothing.
    void IncreaseThemeProgressValue(Gval::THEME theme);
    // The theme's fear-factor slot; 0 for a value that is no playable theme.
    float GetThemeFearFactor(Gval::THEME theme) const;
    // Adds value to the theme's fear-factor slot, at most up to the theme's maximum (the mine and
    // any value that is no theme keep theirs), then recounts the weekly fear challenge.
    void IncreaseThemeFearFactor(Gval::THEME theme, int value);
    // The weekly fear challenge counts the themes whose fear is full; -1 once it reaches its goal.
    void UpdateWeeklyFearFactorProgress();
    // The first power totem of that kind, or none.
    std::shared_ptr<ItemAsset> GetTotemAsset(Gval::GLOBALTYPE type) const;
    // Points of a popped balloon by its kind; a bomb or an unknown kind is worth 100.
    static int GetBalloonPoints(Gval::BALLOONTYPES balloonType);
    // The daily tasks claimed today (progress -2) times the configured bonus per task; 0 without a
    // daily list.
    static int GetDailyBonusRunsValue();
    // The login calendar's picture of a reward kind.
    static std::shared_ptr<engine::Sprite> GetDailyLoginBonusImage(Gval::GLOBALTYPE globalType);
    // Vehicle days shine on the login calendar (the calendar's own rule).
    static bool ShowShineOnLoginCalendarIcon(Gval::GLOBALTYPE globalType);
    // How many of WOODS, CITY, PARK, WASTELAND and FILMSET are open (progress 0 or more).
    int ThemesUnlockedCount() const;
    // The boss of the theme: "XFiles/Bosses/" + the kind the theme maps its boss slot to; none
    // when the theme has no boss or its asset is missing.
    std::shared_ptr<CharacterInfoAsset> GetBossAsset(Gval::THEME theme) const;
    // The first fight: the fear factor is full and the theme the boss's defeat opens is still locked.
    bool IsBossAvailableOnThemeForNextThemeUnlock(Gval::THEME theme) const;
    // The repeat fight: the theme the boss's defeat opens is already open (WASTELAND: its fear
    // factor is full). Whether the boss's cool-down has passed is IsBossUnBroken's question.
    bool BossDefeatedAndAvailableOnThemeByRandom(Gval::THEME theme) const;
    // True when the theme's boss cool-down deadline is not later than the server time.
    bool IsBossUnBroken(Gval::THEME theme) const;
    // The tasks of the theme's current progress step: among the progress steps whose theme flow
    // starts with the theme, the one at the theme's progress value; empty when there is none.
    std::vector<std::shared_ptr<TaskBase::Task>> GetThemeTasksFromAsset(int progress, Gval::THEME theme) const;
    // The first three tasks take their progress from the theme's "TaskProgress" slots; one that
    // reaches its maximum is completed.
    void UpdateThemeBasedTaskValuesDuringGameplay(Gval::THEME theme, std::vector<std::shared_ptr<TaskBase::Task>>& tasks) const;
    // The first three tasks' progress goes into the theme's "TaskProgress" slots.
    void SaveThemeBasedTaskValuesToDataBase(Gval::THEME theme, const std::vector<std::shared_ptr<TaskBase::Task>>& tasks);
    // The theme whose boss opens this theme when defeated; NONE when no boss does.
    Gval::THEME GetBossAssetWhichOpensThisTheme(Gval::THEME theme) const;
    // Anti-aliasing 0 when the last run's frame rate was measured below the configured limit, else
    // 2, stored and applied. After the tutorial (tutorialAACheck) a skipped one (forceAntialising)
    // keeps 2 and has the next run's end measure again.
    void SetAntialising(bool forceAntialising, bool tutorialAACheck);

    // ---- vehicle parts and rarity conversions (the rules are PlayerProgress's) ----
    // Adds to the part counter the kind names, else the one the rarity names (RARE before EPIC
    // before LEGENDARY); anything else changes nothing.
    void ModifyPartValue(Gval::GLOBALTYPE part, Gval::MYSTERYBOXTYPES rarity, int amount);
    void ModifyPartValue(Gval::GLOBALTYPE part, int amount);
    void ModifyPartValue(Gval::MYSTERYBOXTYPES rarity, int amount);
    int GetPartAmount(Gval::MYSTERYBOXTYPES rarity) const;
    int GetPartCountForCategory(Gval::MYSTERYBOXTYPES rarity) const;
    // A shop item's acquisitions as (kind, amount): the part kinds add their amounts.
    void AddParts(const std::vector<std::pair<Gval::GLOBALTYPE, int>>& acquisitions);
    std::shared_ptr<CharacterData> FindUnlockedVehicleWithSlot() const;
    static Gval::GLOBALTYPE ConvertMysteryBoxTypeToVehicleType(Gval::MYSTERYBOXTYPES rarity);
    static Loc::ID ConvertMysteryBoxTypeToPlayerAchievementId(Gval::MYSTERYBOXTYPES rarity);
    float GetRandomGachaValue1() const;
    // The gacha yard layout to lay out next: a random one other than the last chosen (0 before the
    // first run); stored in PlayStateValuesInfo->gacha_yard_index.
    int32_t setNewtGachaYardUsed();

    // ---- theme steps, treasures and missions ----
    // The theme's current step (the progress argument is not used); the zero step when none.
    ProgressAsset::ProgressTargetsAndRewards GetThemeProgressTargetsAndRewardsFromAsset(int progress, Gval::THEME theme) const;
    RewardsAsset::RewardInfo getThemeProgressTreasureType(Gval::THEME theme, bool getPreviousTreasure,
                                                          bool& previousTreasureWasLessThanZero) const;
    RewardsAsset::RewardInfo getThemeProgressTreasureType(Gval::THEME theme, bool getPreviousTreasure) const;
    std::shared_ptr<engine::Sprite> ReturnTreasureIcon(Gval::THEME theme, int progress) const;
    std::shared_ptr<engine::Sprite> ResourceLoadAndGetCorrectTreasureSprite(Gval::THEME theme) const;
    std::shared_ptr<RewardsAsset::Reward> GetRewardForThemeProgress();
    void SetNewThemeTasks(Gval::THEME theme);
    void ResetThemeTaskDatas(Gval::THEME theme, const std::vector<std::shared_ptr<TaskBase::Task>>& tasks);
    float GetProgressForThemeTaskFromDatabase(Gval::THEME theme, int taskIndex) const;
    int ReturnTreasuresAvailableCount(std::vector<std::shared_ptr<engine::Sprite>>& icons, bool reset = false);
    int ReturnTreasuresAvailableCount(bool reset = false);
    void SetTreasureAvailableFlag(Gval::THEME theme);
    void SetTreasureNotAvailableFlag(Gval::THEME theme);
    bool IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(Gval::THEME theme) const;
    void ReturnTreasureIconsAvailableByTreasuresAvailableForCollectDailyEventFlag(
        std::vector<std::shared_ptr<engine::Sprite>>& icons,
        const std::vector<std::shared_ptr<engine::Sprite>>& treasuresNotCollected) const;
    void TrySetCollectAllTreasuresTaskProgress();
    Gval::THEME GetLastUnlockedTheme() const;
    void SetVehicleForFreeUpradePart();
    // Days_Played and Weeks_Played, one more each (the new-day and new-week rules).
    void AddDaysPlayed();
    void AddWeeksPlayed();

    // ---- totems and fear ----
    bool IsThemeFearFactorOnMaxValue(Gval::THEME theme) const;
    void IncreasePowerTotemProgress(Gval::THEME theme, int value);
    int GetSpecificTotemProgress(Gval::GLOBALTYPE totemType) const;
    Gval::GLOBALTYPE GetThemeTotemGlobalType(Gval::THEME theme) const;
    std::shared_ptr<RewardsAsset::Reward> GetTotemReward(Gval::THEME theme) const;

private:
    mutable std::shared_ptr<PlayerProgress> progress_;
    int sceneLoadedHandler_ = -1;
};
