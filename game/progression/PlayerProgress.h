#pragma once
// The one owner of the player's progress: every rule that changes a player value (koins and mystery
// boxes, items in stock, parts, theme progress and missions, fear factor and totems, boss
// bookkeeping, player level and statistics) lives here and works on the UserData it holds. Each
// operation checks first and then applies; a refused one changes nothing and says why in one log
// line. A run's record is taken into the progress once, by settleRun.
//
// The frame controller makes the owner and keeps it bound to its record; views and the run's
// objects call it through PlayerProgress::current(). Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/base/Gval.h"
#include "game/playerdata/UserData.h"
#include "game/progression/GamePlayData.h"
#include "game/progression/RewardsAsset.h"
#include "game/progression/TaskBase.h"
#include "game/progression/ThemeFlow.h"

namespace engine {
class Sprite;
}
class CharacterData;
class CharacterInfoAsset;
class ItemAsset;

class PlayerProgress {
public:
    explicit PlayerProgress(std::shared_ptr<UserData> data);

    // The owner the frame controller keeps (bound to its current record), or null without one.
    static PlayerProgress* current() { return provider ? provider() : nullptr; }
    // The record of the current owner, or null.
    static UserData* currentUserData();
    // Installed by the frame controller.
    static inline PlayerProgress* (*provider)() = nullptr;

    // The frame controller's vehicle and character lists (installed with the provider), or null.
    using Roster = std::vector<std::shared_ptr<CharacterData>>;
    static inline const Roster* (*vehicleRoster)() = nullptr;
    static inline const Roster* (*characterRoster)() = nullptr;
    // The frame controller's vehicles by kind (installed with the provider), or null.
    using RosterByKind = std::map<Gval::GLOBALTYPE, std::shared_ptr<CharacterData>>;
    static inline const RosterByKind* (*vehicleRosterByKind)() = nullptr;
    static const Roster* vehicles() { return vehicleRoster ? vehicleRoster() : nullptr; }
    static const Roster* characters() { return characterRoster ? characterRoster() : nullptr; }
    static const RosterByKind* vehiclesByKind() { return vehicleRosterByKind ? vehicleRosterByKind() : nullptr; }

    // A vehicle that can still take upgrade parts: unlocked, its level below its number of upgrade
    // steps and its points short of what the remaining steps ask.
    static bool canTakeUpgradeParts(const CharacterData& vehicle);
    // False below level 1; true at or past the last upgrade step; else true when the points cover
    // every remaining step's PointsToUpgrade.
    static bool upgradePointsAtMax(const CharacterData& vehicle);

    const std::shared_ptr<UserData>& userData() const { return data_; }
    void bind(std::shared_ptr<UserData> data) { data_ = std::move(data); }

    // Told of every change of the koin balance (the new balance and the change).
    std::function<void(int balance, int amount)> koinsChanged;
    // Told when a run has been settled, so that the progress is stored at once.
    std::function<void()> runSettled;

    // ---- koins and mystery boxes ----
    int koins() const;
    // Credits (amount >= 0) or spends; a spend beyond the balance is refused. quiet: koinsChanged is
    // not told (the caller shows the balance itself).
    bool changeKoins(int amount, bool quiet = false);
    int mysteryBoxes() const;
    // Adds boxes, or takes them; taking more than are held is refused.
    bool changeMysteryBoxes(int amount);

    // ---- items in stock and parts ----
    // The int slot named like the item kind; 0 for a kind without a slot.
    int GetItemCount(Gval::GLOBALTYPE item) const;
    // No lower bound: a removal may go below 0. A kind without a stock slot is refused.
    bool AddAmountOfItemsInStock(Gval::GLOBALTYPE item, int amount);
    bool RemoveAmountOfItemsInStock(Gval::GLOBALTYPE item, int amount);
    // Some loaded item is in stock.
    bool OneItemOnInventory() const;
    // Adds the points to the item's stored stats; an item without stored values gets its record.
    bool addUpgradePointsToItem(const std::shared_ptr<ItemAsset>& item, int points);
    // Vehicle parts per rarity (RARE, EPIC, LEGENDARY; no COMMON counter). The kind is tested
    // before the rarity and RARE before EPIC before LEGENDARY; a kind and rarity that name no part
    // rarity are refused. No bounds.
    bool ModifyPartValue(Gval::GLOBALTYPE part, Gval::MYSTERYBOXTYPES rarity, int amount);
    // The part counter of the rarity; 0 for COMMON and NONE.
    int GetPartAmount(Gval::MYSTERYBOXTYPES rarity) const;
    // Each acquisition of a part kind adds its amount; other kinds are skipped.
    void AddParts(const std::vector<std::pair<Gval::GLOBALTYPE, int>>& acquisitions);
    // The first unlocked vehicle whose base-stats item has a second stat worth at least 1 at level 0.
    std::shared_ptr<CharacterData> FindUnlockedVehicleWithSlot() const;
    static Gval::GLOBALTYPE ConvertMysteryBoxTypeToVehicleType(Gval::MYSTERYBOXTYPES rarity);
    static Loc::ID ConvertMysteryBoxTypeToPlayerAchievementId(Gval::MYSTERYBOXTYPES rarity);
    // Between the configured Gacha_Value1 bounds, both included.
    float GetRandomGachaValue1() const;

    // ---- the gacha's draws ----
    // A drawn rider: unlocked and made the selected rider; false (nothing changes) when it already was.
    bool unlockDrawnCharacter(const std::shared_ptr<CharacterData>& character);
    // A drawn vehicle: unlocked, with its unlock achievements reported; false when it already was.
    bool unlockDrawnVehicle(const std::shared_ptr<CharacterData>& vehicle);
    // Gacha_Value1 raised by a random amount after a duplicate vehicle.
    void raiseGachaValue1();
    // One step of the weekly draw task (slot WeeklyDrawGacha, goal completionMax): true when this
    // draw completes it, which leaves the slot at -1. A finished or foreign task changes nothing.
    bool stepWeeklyDrawTask(int completionMax);
    // When vehicle is the day's vehicle reward and can take no more parts, the day's reward closes and
    // its letter events count as claimed; true when it closed.
    bool closeDailyVehicleRewardWhenFull(const CharacterData& vehicle);
    // ---- claims ----
    // A completed task's reward is taken once: only a completed, unclaimed task takes the claimed
    // (or theme-unlock) marker; true when it did.
    static bool claimTask(TaskBase::Task& task, TaskProgressMarker marker = TaskProgressMarker::CLAIMED);
    // A weekly hunt step's slot takes the claimed marker -2 once; true when it was not claimed.
    bool claimWeeklyStep(UserData::IntValues slot);
    // The next weekly hunt enemy comes afterSeconds after the server's present time; none is out
    // until then.
    void scheduleNextWeeklyHunt(int afterSeconds);
    // The second currency by an amount.
    void changeCurrency2(int amount);
    // One more opened box; the new count.
    int countOpenedMysteryBox();
    // ---- rewards that the reward panels grant ----
    // Unlocks a locked rider or vehicle; one already unlocked (or none) is refused.
    bool unlockRecord(const std::shared_ptr<CharacterData>& record);
    // Upgrade points for an unlocked vehicle (saturating at 255); a locked vehicle or none is refused.
    bool addVehicleUpgradePart(const std::shared_ptr<CharacterData>& vehicle, int points);
    // The gacha's luck value: set to a value, or raised by an amount.
    void setGachaValue1(int value);
    void addGachaValue1(int amount);
    // The rider kept as the saved selection.
    bool storeSelectedCharacter(Gval::GLOBALTYPE rider);
    // A mission reward: the player level goes up by one while it stays within maxLevel, else the
    // mission index goes back by one.
    void raisePlayerLevelOrLowerMissionIndex(int maxLevel);

    // ---- theme progress and missions ----
    // The theme the player has selected (a forced theme of the feature switches wins and is stored).
    Gval::THEME GetSelectedTheme();
    // The run's theme flow: the selected theme, for as many chunks as a run lays.
    std::vector<ThemeFlow> setCorrectTheme();
    // The theme's progress slot; negative while locked; 555 for a value that is no playable theme.
    int GetThemeProgressDataValue(Gval::THEME theme) const;
    // One step further for the theme: its progress slot gains 1 while it holds 5 or less (a locked
    // theme at -1 opens at 0); at 5 (6 for CITY and WASTELAND) or more the theme's mission vehicle is
    // unlocked, and returned. A value that is not one of the six themes is refused.
    std::shared_ptr<CharacterData> IncreaseThemeProgressValue(Gval::THEME theme);
    // How many of WOODS, CITY, PARK, WASTELAND and FILMSET are open (progress 0 or more).
    int ThemesUnlockedCount() const;
    std::vector<std::shared_ptr<TaskBase::Task>> GetThemeTasksFromAsset(Gval::THEME theme) const;
    void UpdateThemeBasedTaskValuesDuringGameplay(Gval::THEME theme,
                                                  std::vector<std::shared_ptr<TaskBase::Task>>& tasks) const;
    void SaveThemeBasedTaskValuesToDataBase(Gval::THEME theme, const std::vector<std::shared_ptr<TaskBase::Task>>& tasks);
    // A mission of the theme's current step done at once (a skip paid for by an ad): its stored
    // progress reaches its goal. False when the task is none of the step's missions.
    bool completeThemeMission(Gval::THEME theme, TaskBase::Task& task);
    // Every mission of the theme's current step has reached its goal in the stored progress.
    bool themeMissionsDone(Gval::THEME theme) const;
    // Where step `step` of the theme (counted from 0 among the steps whose flow starts with it)
    // stands in the progress table; -1 when there is no such step.
    int themeStepIndex(Gval::THEME theme, int step) const;
    // The treasure of the current step (progress below 0 counts as 0) or, with getPreviousTreasure,
    // of the step before; previousTreasureWasLessThanZero tells that there is none before.
    RewardsAsset::RewardInfo getThemeProgressTreasureType(Gval::THEME theme, bool getPreviousTreasure,
                                                          bool& previousTreasureWasLessThanZero) const;
    RewardsAsset::RewardInfo getThemeProgressTreasureType(Gval::THEME theme, bool getPreviousTreasure) const;
    // "GeneralImages/" + the treasure type of step `progress`; none without that step or picture.
    std::shared_ptr<engine::Sprite> ReturnTreasureIcon(Gval::THEME theme, int progress) const;
    std::shared_ptr<engine::Sprite> ResourceLoadAndGetCorrectTreasureSprite(Gval::THEME theme) const;
    // Koins worth the selected theme's current step.
    std::shared_ptr<RewardsAsset::Reward> GetRewardForThemeProgress();
    // The mission slots of the theme's current step back to 0.
    void SetNewThemeTasks(Gval::THEME theme);
    // Mission slots 1..n of the theme to 0, n = the number of tasks, at most 3.
    void ResetThemeTaskDatas(Gval::THEME theme, const std::vector<std::shared_ptr<TaskBase::Task>>& tasks);
    float GetProgressForThemeTaskFromDatabase(Gval::THEME theme, int taskIndex) const;
    // How many themes' treasures can be worked for now (open, not the mine, progress 5 or less and
    // its treasure time reached), with their icons when a list is given. With reset the day's flags
    // are set for those and cleared for locked themes; a theme waiting for its time keeps its flag.
    int ReturnTreasuresAvailableCount(std::vector<std::shared_ptr<engine::Sprite>>* icons, bool reset);
    void SetTreasureAvailableFlag(Gval::THEME theme);
    void SetTreasureNotAvailableFlag(Gval::THEME theme);
    bool IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(Gval::THEME theme) const;
    // One icon per flagged open theme: its open treasure when treasuresNotCollected holds it, else
    // the one collected since (the step before).
    void ReturnTreasureIconsAvailableByTreasuresAvailableForCollectDailyEventFlag(
        std::vector<std::shared_ptr<engine::Sprite>>* icons,
        const std::vector<std::shared_ptr<engine::Sprite>>& treasuresNotCollected) const;
    // One more collected treasure for each of the day's open "collect all treasures" events; one
    // that reaches its maximum waits for its claim (no toast).
    void TrySetCollectAllTreasuresTaskProgress();
    // PARK, else FILMSET, else CITY when open, else WOODS (WASTELAND and the mine never).
    Gval::THEME GetLastUnlockedTheme() const;
    bool IsAtleastOneVehicleBasedOnCategoryUnlocked(Gval::MYSTERYBOXTYPES category) const;
    // The day's free upgrade part goes to a vehicle that can take it, searched from a random start;
    // 0 when none can.
    void SetVehicleForFreeUpradePart();
    // The vehicle kept as the saved selection (the garage stores each unlocked vehicle it shows).
    bool storeSelectedVehicle(Gval::GLOBALTYPE vehicle);
    // Takes an item off the vehicle's save entry, making the entry when the vehicle has none yet.
    bool removeVehicleItem(Gval::GLOBALTYPE vehicle, Gval::GLOBALTYPE item);

    // ---- fear factor and totems ----
    int GetThemeFearFactorMaxValue(Gval::THEME theme) const;
    float GetThemeFearFactor(Gval::THEME theme) const;
    // Adds value to the theme's fear-factor slot, at most up to the theme's maximum (the mine and
    // any value that is no theme keep theirs), then recounts the weekly fear challenge.
    void IncreaseThemeFearFactor(Gval::THEME theme, int value);
    void UpdateWeeklyFearFactorProgress();
    // The six fear meters and the weekly fear challenge back to 0.
    void ResetFearFactorProgress();
    bool IsThemeFearFactorOnMaxValue(Gval::THEME theme) const;
    // The pieces of the theme's totem (its definition's totem kind); -1 without a totem.
    int GetThemeTotemProgress(Gval::THEME theme) const;
    // Adds value pieces to the theme's totem while it holds 4 or fewer.
    void IncreasePowerTotemProgress(Gval::THEME theme, int value);
    // The slot named like the totem kind; 0 for a kind without one.
    int GetSpecificTotemProgress(Gval::GLOBALTYPE totemType) const;
    // The theme's totem kind; None without one.
    Gval::GLOBALTYPE GetThemeTotemGlobalType(Gval::THEME theme) const;
    // A reward of one totem piece of the theme, with the theme's piece count.
    std::shared_ptr<RewardsAsset::Reward> GetTotemReward(Gval::THEME theme) const;
    int TotemsUnlockedCount() const;
    std::shared_ptr<ItemAsset> GetTotemAsset(Gval::GLOBALTYPE type) const;

    // ---- boss bookkeeping ----
    std::shared_ptr<CharacterInfoAsset> GetBossAsset(Gval::THEME theme) const;
    bool IsBossAvailableOnThemeForNextThemeUnlock(Gval::THEME theme) const;
    bool BossDefeatedAndAvailableOnThemeByRandom(Gval::THEME theme) const;
    bool IsBossUnBroken(Gval::THEME theme) const;
    Gval::THEME GetBossAssetWhichOpensThisTheme(Gval::THEME theme) const;

    // Points of a popped balloon by its kind; a bomb or an unknown kind is worth 100.
    static int GetBalloonPoints(Gval::BALLOONTYPES balloonType);

    // ---- player level and statistics ----
    int GetPlayerLevel() const;
    int GetPlayerLevelProgressAndRewardIndex(int maxIndex);
    // The record score becomes value when that is higher; true then.
    bool raiseRecordScore(int value);
    void IncreaseRunCount();
    // The new days and weeks seen, one more each.
    void AddDaysPlayed();
    void AddWeeksPlayed();
    // The weekly hunt enemy moves on: up to 10 themes after its current one (wrapping after
    // MaxThemes to WOODS), the first open one that is not the mine; after 10 tries the last tried.
    void SetNextWeeklyAvailableAndTheme();

    // ---- the player's settings ----
    // The jump's touch sensitivity, held within the configured bounds: stored, and the play state's
    // sensitivity set from it. Nothing without the general configuration.
    void SetTouchSensitivityToJump(int value);
    // The colour-blind mode, held within the world-map atlas textures, is stored and the atlas
    // materials take its texture; the stored mode again changes nothing unless resetValue.
    void SetColorBlindMode(int value, bool resetValue);
    // The player accepted targeted advertising.
    void AcceptedAdvertisement();

    // ---- settling a run ----
    // Where a run ends: on the results panel (koins with the boss loot, lifetime statistics and
    // their achievements), or at the tutorial's end (koins and the daily bonus's koin count).
    enum class RunEnd { Results, TutorialEnd };
    // Takes the record into the player's progress once; a record already settled is refused.
    bool settleRun(GamePlayData& run, RunEnd end);
    // The settled run's koins once more (a rewarded ad); once per record, never after a take-back.
    bool doubleRunKoins(GamePlayData& run);
    // What the settled run credited is taken back (a retry); its koins become 0. Once per record.
    bool takeBackRunKoins(GamePlayData& run);

private:
    void addRunStatistics(const GamePlayData& run);
    std::shared_ptr<CharacterData> checkMissionBasedVehicleUnlock(Gval::THEME theme, UserData::IntValues progressSlot);
    static void refuse(const char* operation, const std::string& why);
    // The slot prefix + theme name (+ suffix), refused for a value that is none of the six themes.
    std::optional<UserData::IntValues> themeSlot(const char* operation, const std::string& prefix, Gval::THEME theme,
                                                 const std::string& suffix = "") const;
    // The day's flag bit of the theme, or none after saying why.
    std::optional<int> treasureFlagBit(const char* operation, Gval::THEME theme) const;

    std::shared_ptr<UserData> data_;
};
