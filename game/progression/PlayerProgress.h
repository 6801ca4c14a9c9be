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
#include <memory>
#include <vector>

#include "game/frame/Gval.h"
#include "game/playerdata/UserData.h"
#include "game/progression/GamePlayData.h"
#include "game/progression/TaskBase.h"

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

    // ---- theme progress and missions ----
    // The theme the player has selected (a forced theme of the feature switches wins and is stored).
    Gval::THEME GetSelectedTheme();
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

    // ---- fear factor and totems ----
    int GetThemeFearFactorMaxValue(Gval::THEME theme) const;
    float GetThemeFearFactor(Gval::THEME theme) const;
    // Adds value to the theme's fear-factor slot, at most up to the theme's maximum (the mine and
    // any value that is no theme keep theirs), then recounts the weekly fear challenge.
    void IncreaseThemeFearFactor(Gval::THEME theme, int value);
    void UpdateWeeklyFearFactorProgress();
    int GetThemeTotemProgress(Gval::THEME theme) const;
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

    std::shared_ptr<UserData> data_;
};
