#include "game/progression/PlayerProgress.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Convert.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/base/FeatureOnOff.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/base/Settings.h"
#include "game/base/ThemeAssetObjects.h"
#include "game/base/UpgradeAsset.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/playerdata/DB.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/PlayerTasks.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/progression/CharacterData.h"
#include "game/progression/CharacterInfoAsset.h"
#include "game/services/Analytics.h"

using IV = UserData::IntValues;

namespace {

const GeneralConfigsAsset* generalConfigs() {
    return ResLoad::instance && ResLoad::instance->generalConfigsAsset ? ResLoad::instance->generalConfigsAsset.get()
                                                                       : nullptr;
}

// The progress slot of each of the six themes.
std::optional<IV> themeProgressSlot(Gval::THEME theme) {
    switch (theme) {
        case Gval::THEME::WOODS: return IV::Progress_THEME_WOODS;
        case Gval::THEME::CITY: return IV::Progress_THEME_CITY;
        case Gval::THEME::PARK: return IV::Progress_THEME_PARK;
        case Gval::THEME::WASTELAND: return IV::Progress_THEME_WASTELAND;
        case Gval::THEME::MINE: return IV::Progress_THEME_MINE;
        case Gval::THEME::FILMSET: return IV::Progress_THEME_FILMSET;
        default: return std::nullopt;
    }
}

bool isPlayableTheme(Gval::THEME theme) { return theme >= Gval::THEME::WOODS && theme <= Gval::THEME::FILMSET; }

}  // namespace

PlayerProgress::PlayerProgress(std::shared_ptr<UserData> data) : data_(std::move(data)) {}

UserData* PlayerProgress::currentUserData() {
    PlayerProgress* owner = current();
    return owner ? owner->userData().get() : nullptr;
}

void PlayerProgress::refuse(const char* operation, const std::string& why) {
    engine::Log::warning("PlayerProgress::", operation, " refused: ", why);
}

std::optional<IV> PlayerProgress::themeSlot(const char* operation, const std::string& prefix, Gval::THEME theme,
                                            const std::string& suffix) const {
    if (!isPlayableTheme(theme)) {
        refuse(operation, "theme value " + std::to_string(int(theme)) + " is none of the six themes");
        return std::nullopt;
    }
    return UserData::findIntSlot(prefix + engine::enumName(theme) + suffix);
}

// ---- koins and mystery boxes ----

int PlayerProgress::koins() const { return data_ ? data_->getInt(IV::Currency) : 0; }

bool PlayerProgress::changeKoins(int amount, bool quiet) {
    if (!data_) return false;
    const int balance = data_->getInt(IV::Currency);
    if (amount < 0 && int64_t(balance) < -int64_t(amount)) {
        refuse("changeKoins", "a spend of " + std::to_string(-int64_t(amount)) + " koins is beyond the balance of " +
                                  std::to_string(balance));
        return false;
    }
    data_->modifyInt(IV::Currency, amount);
    if (auto& s = Analytics::Analytics_Session) {
        if (amount < 0) s->coinsUsed += std::fabs(double(amount));
        else s->coinsGained += amount;
    }
    if (!quiet && koinsChanged) koinsChanged(data_->getInt(IV::Currency), amount);
    return true;
}

int PlayerProgress::mysteryBoxes() const { return data_ ? data_->getInt(IV::Currency_Mystery_Box) : 0; }

bool PlayerProgress::changeMysteryBoxes(int amount) {
    if (!data_) return false;
    const int held = data_->getInt(IV::Currency_Mystery_Box);
    if (amount < 0 && int64_t(held) < -int64_t(amount)) {
        refuse("changeMysteryBoxes", "taking " + std::to_string(-int64_t(amount)) + " mystery boxes of " +
                                         std::to_string(held) + " held");
        return false;
    }
    data_->modifyInt(IV::Currency_Mystery_Box, amount);
    return true;
}

// ---- items in stock and parts ----

int PlayerProgress::GetItemCount(Gval::GLOBALTYPE item) const {
    auto s = UserData::findIntSlot(engine::enumName(item));
    return s && data_ ? data_->getInt(*s) : 0;
}

bool PlayerProgress::AddAmountOfItemsInStock(Gval::GLOBALTYPE item, int amount) {
    // a kind without a slot: the slot lookup has said so in its own line
    const auto s = UserData::findIntSlot(engine::enumName(item));
    if (!s || !data_) return false;
    if (*s == IV::None) {
        refuse("AddAmountOfItemsInStock", "the kind None has no stock");
        return false;
    }
    data_->modifyInt(*s, amount);
    return true;
}

bool PlayerProgress::RemoveAmountOfItemsInStock(Gval::GLOBALTYPE item, int amount) {
    return AddAmountOfItemsInStock(item, -amount);
}

bool PlayerProgress::OneItemOnInventory() const {
    if (!ResLoad::instance) return false;
    for (const auto& a : ResLoad::instance->itemAssets)
        if (a && GetItemCount(a->globalType) > 0) return true;
    return false;
}

bool PlayerProgress::addUpgradePointsToItem(const std::shared_ptr<ItemAsset>& item, int points) {
    if (!item) {
        refuse("addUpgradePointsToItem", "no item");
        return false;
    }
    DB::addUpgradePointsForItem(item->globalType, points);
    if (!item->databaseValues) item->databaseValues = DB::getItemStats(item->globalType);
    return true;
}

bool PlayerProgress::storeSelectedVehicle(Gval::GLOBALTYPE vehicle) {
    if (!data_) {
        refuse("storeSelectedVehicle", "no player record");
        return false;
    }
    data_->setInt(UserData::IntValues::selectedVehicle, int(vehicle));
    return true;
}

bool PlayerProgress::removeVehicleItem(Gval::GLOBALTYPE vehicle, Gval::GLOBALTYPE item) {
    if (!data_) {
        refuse("removeVehicleItem", "no player record");
        return false;
    }
    auto entry = data_->findVehicleSave(vehicle);
    if (!entry) entry = data_->addVehicleLevel(vehicle, 1);
    if (!entry) {
        refuse("removeVehicleItem", "no save entry for " + std::string(engine::enumName(vehicle)));
        return false;
    }
    data_->clearVehicleItem(entry, item);
    return true;
}

// ---- theme progress and missions ----

Gval::THEME PlayerProgress::GetSelectedTheme() {
    if (!data_) return Gval::THEME::NONE;
    const FeatureOnOff* f = Settings::instance && Settings::instance->features ? Settings::instance->features.get() : nullptr;
    if (f && f->ForceCertainTheme != Gval::THEME::NONE) {
        engine::Log::warning("IMPORTANT! Forced theme ", engine::enumName(f->ForceCertainTheme), " remove from production!!!");
        if (data_->getInt(IV::Selected_THEME) != int(f->ForceCertainTheme))
            data_->setInt(IV::Selected_THEME, int(f->ForceCertainTheme));
        return f->ForceCertainTheme;
    }
    return Gval::THEME(data_->getInt(IV::Selected_THEME));
}

int PlayerProgress::GetThemeProgressDataValue(Gval::THEME theme) const {
    if (!isPlayableTheme(theme) || !data_) return 555;
    return data_->getInt(IV(int(IV::Progress_THEME_WOODS) + int(theme) - int(Gval::THEME::WOODS)));
}

std::shared_ptr<CharacterData> PlayerProgress::IncreaseThemeProgressValue(Gval::THEME theme) {
    const std::optional<IV> slot = themeProgressSlot(theme);
    if (!data_) return nullptr;
    if (!slot) {
        refuse("IncreaseThemeProgressValue", "theme value " + std::to_string(int(theme)) + " is none of the six themes");
        return nullptr;
    }
    if (data_->getInt(*slot) <= 5) data_->modifyInt(*slot, 1);
    const int threshold = theme == Gval::THEME::CITY || theme == Gval::THEME::WASTELAND ? 6 : 5;
    if (data_->getInt(*slot) >= threshold) return checkMissionBasedVehicleUnlock(theme, *slot);
    return nullptr;
}

std::shared_ptr<CharacterData> PlayerProgress::checkMissionBasedVehicleUnlock(Gval::THEME theme, IV progressSlot) {
    if (data_->getInt(progressSlot) < 5) return nullptr;
    const std::string name = "Vehicle_" + std::string(engine::enumName(theme));
    const std::optional<Gval::GLOBALTYPE> kind = engine::enumTryParse<Gval::GLOBALTYPE>(name);
    if (!kind) {
        engine::Log::error("PlayerProgress::checkMissionBasedVehicleUnlock: no vehicle kind is named ", name);
        return nullptr;
    }
    std::shared_ptr<CharacterData> vehicle = ResLoad::getVehicleData(*kind);
    if (!vehicle || vehicle->isUnlocked()) return nullptr;
    CharacterData::setUnlocked(vehicle);
    return vehicle;
}

bool PlayerProgress::unlockRecord(const std::shared_ptr<CharacterData>& record) {
    if (!record) {
        refuse("unlockRecord", "no record");
        return false;
    }
    if (record->isUnlocked()) {
        refuse("unlockRecord", std::string(engine::enumName(record->globalType)) + " is unlocked already");
        return false;
    }
    CharacterData::setUnlocked(record);
    return true;
}

bool PlayerProgress::addVehicleUpgradePart(const std::shared_ptr<CharacterData>& vehicle, int points) {
    if (!vehicle || points <= 0) {
        refuse("addVehicleUpgradePart", vehicle ? "no points to add" : "no vehicle");
        return false;
    }
    if (!vehicle->isUnlocked()) {
        refuse("addVehicleUpgradePart", std::string(engine::enumName(vehicle->globalType)) + " is locked");
        return false;
    }
    vehicle->addVehicleUpgradePoints(uint8_t(std::min(points, 255)));
    return true;
}

void PlayerProgress::setGachaValue1(int value) {
    if (data_) data_->setInt(IV::Gacha_Value1, value);
}

void PlayerProgress::addGachaValue1(int amount) {
    if (data_) data_->modifyInt(IV::Gacha_Value1, amount);
}

bool PlayerProgress::storeSelectedCharacter(Gval::GLOBALTYPE rider) {
    if (!data_) {
        refuse("storeSelectedCharacter", "no player record");
        return false;
    }
    data_->setInt(IV::SelectedCharacter, int(rider));
    return true;
}

void PlayerProgress::raisePlayerLevelOrLowerMissionIndex(int maxLevel) {
    if (!data_) return;
    if (data_->getInt(IV::PlayerLevel) + 1 <= maxLevel) data_->modifyInt(IV::PlayerLevel, 1);
    else data_->modifyInt(IV::MissionIndex, -1);
}

int PlayerProgress::ThemesUnlockedCount() const {
    int n = 0;
    for (Gval::THEME t : {Gval::THEME::WOODS, Gval::THEME::CITY, Gval::THEME::PARK, Gval::THEME::WASTELAND,
                          Gval::THEME::FILMSET})
        if (GetThemeProgressDataValue(t) >= 0) ++n;
    return n;
}

int PlayerProgress::themeStepIndex(Gval::THEME theme, int step) const {
    if (!ResLoad::instance || !ResLoad::instance->progressAsset || step < 0) return -1;
    const auto& targets = ResLoad::instance->progressAsset->progressTargets;
    int n = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].themeFlow.empty() || targets[i].themeFlow[0].theme != theme) continue;
        if (n++ == step) return int(i);
    }
    return -1;
}

std::vector<std::shared_ptr<TaskBase::Task>> PlayerProgress::GetThemeTasksFromAsset(Gval::THEME theme) const {
    const int at = themeStepIndex(theme, GetThemeProgressDataValue(theme));
    return at < 0 ? std::vector<std::shared_ptr<TaskBase::Task>>{}
                  : ResLoad::instance->progressAsset->progressTargets[size_t(at)].tasks;
}

void PlayerProgress::UpdateThemeBasedTaskValuesDuringGameplay(Gval::THEME theme,
                                                              std::vector<std::shared_ptr<TaskBase::Task>>& tasks) const {
    if (!data_) return;
    for (size_t i = 0; i < tasks.size() && i < 3; ++i) {
        std::optional<IV> s = themeSlot("UpdateThemeBasedTaskValuesDuringGameplay", "TaskProgress" + std::to_string(i + 1), theme);
        if (!s) return;
        if (!tasks[i]) continue;
        tasks[i]->progress = data_->getInt(*s);
        if (tasks[i]->progress >= tasks[i]->completionMax) tasks[i]->completed = true;
    }
}

void PlayerProgress::SaveThemeBasedTaskValuesToDataBase(Gval::THEME theme,
                                                        const std::vector<std::shared_ptr<TaskBase::Task>>& tasks) {
    if (!data_) return;
    for (size_t i = 0; i < tasks.size() && i < 3; ++i) {
        std::optional<IV> s = themeSlot("SaveThemeBasedTaskValuesToDataBase", "TaskProgress" + std::to_string(i + 1), theme);
        if (!s) return;
        if (tasks[i]) data_->setInt(*s, tasks[i]->progress);
    }
}

// ---- fear factor and totems ----

int PlayerProgress::GetThemeFearFactorMaxValue(Gval::THEME theme) const {
    if (!isPlayableTheme(theme)) {
        refuse("GetThemeFearFactorMaxValue", "theme value " + std::to_string(int(theme)) + " is none of the six themes");
        return 0;
    }
    const GeneralConfigsAsset* g = generalConfigs();
    if (!g || size_t(theme) >= g->ThemeBossAttackMissionCount.size()) return 0;
    return g->ThemeBossAttackMissionCount[size_t(theme)];
}

bool PlayerProgress::IsThemeFearFactorOnMaxValue(Gval::THEME theme) const {
    return isPlayableTheme(theme) && GetThemeFearFactor(theme) >= float(GetThemeFearFactorMaxValue(theme));
}

float PlayerProgress::GetThemeFearFactor(Gval::THEME theme) const {
    if (!isPlayableTheme(theme) || !data_) return 0;
    return float(data_->getInt(IV(int(IV::FearFactor_WOODS) + int(theme) - int(Gval::THEME::WOODS))));
}

void PlayerProgress::IncreaseThemeFearFactor(Gval::THEME theme, int value) {
    if (!data_) return;
    if (isPlayableTheme(theme) && theme != Gval::THEME::MINE) {
        const IV slot = IV(int(IV::FearFactor_WOODS) + int(theme) - int(Gval::THEME::WOODS));
        const int max = GetThemeFearFactorMaxValue(theme);
        const int64_t sum = int64_t(data_->getInt(slot)) + value;
        data_->setInt(slot, sum > max ? max : int(sum));
    }
    UpdateWeeklyFearFactorProgress();
}

void PlayerProgress::UpdateWeeklyFearFactorProgress() {
    if (!data_ || data_->getInt(IV::WeeklyFearFactorChallengeProgress) < 0) return;
    int n = 0;
    for (Gval::THEME t : {Gval::THEME::CITY, Gval::THEME::FILMSET, Gval::THEME::PARK, Gval::THEME::WASTELAND,
                          Gval::THEME::WOODS})
        if (GetThemeFearFactor(t) >= float(GetThemeFearFactorMaxValue(t))) ++n;
    const GeneralConfigsAsset* g = generalConfigs();
    const int goal = g ? g->WeeklyFearFactorGoalMaxValue : 3;
    data_->setInt(IV::WeeklyFearFactorChallengeProgress, n >= goal ? -1 : n);
}

Gval::GLOBALTYPE PlayerProgress::GetThemeTotemGlobalType(Gval::THEME theme) const {
    if (!ResLoad::instance || !ResLoad::instance->themeAssetObjects) return Gval::GLOBALTYPE::None;
    for (const auto& d : ResLoad::instance->themeAssetObjects->themeObjectDefinitions)
        if (d.themeType == theme && d.TotemType != Gval::GLOBALTYPE::None) return d.TotemType;
    return Gval::GLOBALTYPE::None;
}

void PlayerProgress::ResetFearFactorProgress() {
    if (!data_) return;
    for (IV slot : {IV::WeeklyFearFactorChallengeProgress, IV::FearFactor_CITY, IV::FearFactor_FILMSET, IV::FearFactor_MINE,
                    IV::FearFactor_PARK, IV::FearFactor_WASTELAND, IV::FearFactor_WOODS})
        data_->setInt(slot, 0);
}

int PlayerProgress::GetThemeTotemProgress(Gval::THEME theme) const {
    const Gval::GLOBALTYPE totem = GetThemeTotemGlobalType(theme);
    if (totem == Gval::GLOBALTYPE::None || !data_) return -1;
    std::optional<IV> slot = UserData::findIntSlot(engine::enumName(totem));
    return slot ? data_->getInt(*slot) : -1;
}

int PlayerProgress::GetSpecificTotemProgress(Gval::GLOBALTYPE totemType) const {
    std::optional<IV> slot = UserData::findIntSlot(engine::enumName(totemType));
    return slot && data_ ? data_->getInt(*slot) : 0;
}

void PlayerProgress::IncreasePowerTotemProgress(Gval::THEME theme, int value) {
    if (!data_ || !ResLoad::instance || !ResLoad::instance->themeAssetObjects) return;
    bool any = false;
    for (const auto& d : ResLoad::instance->themeAssetObjects->themeObjectDefinitions) {
        if (d.themeType != theme || d.TotemType == Gval::GLOBALTYPE::None) continue;
        std::optional<IV> slot = UserData::findIntSlot(engine::enumName(d.TotemType));
        if (!slot) continue;
        any = true;
        if (data_->getInt(*slot) <= 4) data_->modifyInt(*slot, value);
    }
    if (!any) refuse("IncreasePowerTotemProgress", "theme " + engine::enumName(theme) + " has no totem");
}

std::shared_ptr<RewardsAsset::Reward> PlayerProgress::GetTotemReward(Gval::THEME theme) const {
    auto reward = std::make_shared<RewardsAsset::Reward>();
    reward->reward_Totem = engine::Resources::load<ItemAsset>("XFiles/PowerTotems/PowerTotem_" + engine::enumName(theme));
    reward->ItemCount = GetThemeTotemProgress(theme);
    return reward;
}

int PlayerProgress::TotemsUnlockedCount() const {
    int n = 0;
    if (!data_) return 0;
    for (IV slot : {IV::PowerTotem_WOODS, IV::PowerTotem_PARK, IV::PowerTotem_CITY, IV::PowerTotem_FILMSET,
                    IV::PowerTotem_WASTELAND})
        if (data_->getInt(slot) >= 5) ++n;
    engine::Log::debug(">>>>>>>>>>>>>>>>>>> TotemsUnlockedCount count: ", n);
    return n;
}

std::shared_ptr<ItemAsset> PlayerProgress::GetTotemAsset(Gval::GLOBALTYPE type) const {
    if (!ResLoad::instance) return nullptr;
    for (const auto& totem : ResLoad::instance->TotemAssets)
        if (totem && totem->globalType == type) return totem;
    return nullptr;
}

// ---- boss bookkeeping ----

std::shared_ptr<CharacterInfoAsset> PlayerProgress::GetBossAsset(Gval::THEME theme) const {
    if (!isPlayableTheme(theme)) {
        refuse("GetBossAsset", "theme value " + std::to_string(int(theme)) + " is none of the six themes");
        return nullptr;
    }
    if (!ResLoad::instance || !ResLoad::instance->themeAssetObjects) return nullptr;
    const auto& themes = ResLoad::instance->themeAssetObjects->themeObjectDefinitions;
    if (int(theme) < 0 || size_t(theme) >= themes.size()) return nullptr;
    const auto& objects = themes[size_t(theme)].objectDefinitions;
    const size_t bossSlot = size_t(Gval::BLOCKERTYPE::Boss_Object);
    if (bossSlot >= objects.size() || objects[bossSlot].globalType == Gval::GLOBALTYPE::None) return nullptr;
    return engine::Resources::load<CharacterInfoAsset>("XFiles/Bosses/" + engine::enumName(objects[bossSlot].globalType));
}

bool PlayerProgress::IsBossAvailableOnThemeForNextThemeUnlock(Gval::THEME theme) const {
    if (theme == Gval::THEME::MINE) return false;
    if (GetThemeFearFactor(theme) < float(GetThemeFearFactorMaxValue(theme))) return false;
    std::shared_ptr<CharacterInfoAsset> boss = GetBossAsset(theme);
    return boss && GetThemeProgressDataValue(boss->SpecialThemeBonus) < 0;
}

bool PlayerProgress::BossDefeatedAndAvailableOnThemeByRandom(Gval::THEME theme) const {
    if (theme == Gval::THEME::MINE) return false;
    std::shared_ptr<CharacterInfoAsset> boss = GetBossAsset(theme);
    if (!boss) return false;
    if (theme == Gval::THEME::WASTELAND) return int(GetThemeFearFactor(theme)) >= GetThemeFearFactorMaxValue(theme);
    return GetThemeProgressDataValue(boss->SpecialThemeBonus) >= 0;
}

bool PlayerProgress::IsBossUnBroken(Gval::THEME theme) const {
    std::optional<IV> s = themeSlot("IsBossUnBroken", "Boss_NextAvailableTime_", theme);
    if (!s || !data_) return false;
    return data_->getInt(*s) <= NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch();
}

Gval::THEME PlayerProgress::GetBossAssetWhichOpensThisTheme(Gval::THEME theme) const {
    if (theme == Gval::THEME::NONE) return Gval::THEME::NONE;
    for (int t = int(Gval::THEME::WOODS); t <= int(Gval::THEME::FILMSET); ++t) {
        std::shared_ptr<CharacterInfoAsset> boss = GetBossAsset(Gval::THEME(t));
        if (boss && boss->SpecialThemeBonus == theme) return Gval::THEME(t);
    }
    return Gval::THEME::NONE;
}

int PlayerProgress::GetBalloonPoints(Gval::BALLOONTYPES balloonType) {
    switch (balloonType) {
    case Gval::BALLOONTYPES::Balloon_LowPoints: return 250;
    case Gval::BALLOONTYPES::Balloon_MediumPoints: return 500;
    case Gval::BALLOONTYPES::Balloon_HighPoints: return 750;
    default: return 100;
    }
}

// ---- player level and statistics ----

int PlayerProgress::GetPlayerLevel() const { return data_ ? data_->getInt(IV::PlayerLevel) : 0; }

int PlayerProgress::GetPlayerLevelProgressAndRewardIndex(int maxIndex) {
    if (!data_) return 0;
    int level = data_->getInt(IV::PlayerLevel);
    if (maxIndex >= level - 1) return level - 1;
    int stored = data_->getInt(IV::MissionIndex);
    if (stored >= 0) return stored;
    // The draw is from 5 (included) to maxIndex (excluded). With maxIndex at 5 or below that range
    // is empty: the index is then 5 when that is valid, else the highest valid index.
    int index = maxIndex > 5 ? engine::Random::range(5, maxIndex) : std::max(0, std::min(5, maxIndex));
    data_->setInt(IV::MissionIndex, index);
    return index;
}

bool PlayerProgress::raiseRecordScore(int value) {
    if (!data_ || data_->getInt(IV::RecordScore) >= value) return false;
    data_->setInt(IV::RecordScore, value);
    return true;
}

void PlayerProgress::IncreaseRunCount() {
    if (!data_) return;
    data_->modifyInt(IV::RunCount, 1);
    // the analytics session reports the same count
    if (Analytics::Analytics_Session) Analytics::Analytics_Session->runCount = data_->getInt(IV::RunCount);
}

void PlayerProgress::AddDaysPlayed() {
    if (data_) data_->modifyInt(IV::Days_Played, 1);
}

void PlayerProgress::AddWeeksPlayed() {
    if (data_) data_->modifyInt(IV::Weeks_Played, 1);
}

void PlayerProgress::SetNextWeeklyAvailableAndTheme() {
    if (!data_) return;
    const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    const int maxThemes = g ? g->MaxThemes : 6;
    int theme = data_->getInt(IV::WeeklyHuntEnemy_Available_Theme);
    for (int i = 0; i < 10; ++i) {
        theme = theme + 1 > maxThemes ? int(Gval::THEME::WOODS) : theme + 1;
        if (theme != int(Gval::THEME::MINE) && GetThemeProgressDataValue(Gval::THEME(theme)) >= 0) break;
    }
    data_->setInt(IV::WeeklyHuntEnemy_Available, 1);
    data_->setInt(IV::WeeklyHuntEnemy_Available_Theme, theme);
}

void PlayerProgress::addRunStatistics(const GamePlayData& run) {
    UserData& ud = *data_;
    ud.modifyInt(IV::Stats_JumpCount, run.JumpedAmount);
    ud.modifyInt(IV::Stats_EnemiesKnockedDown, run.knockouts);
    ud.modifyInt(IV::Stats_CrashedTimes, 1);
    ud.modifyInt(IV::Stats_KoinsCollected, engine::toInt(run.currency_reward));

    TaskHandler* tasks = TaskHandler::instance.get();
    if (!tasks) return;
    tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(
        Loc::ID::achi_runintoenemies, double(ud.getInt(IV::Stats_EnemiesKnockedDown)) / 500.0 * 100.0);
    tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_jumpxtimes,
                                                              double(ud.getInt(IV::Stats_JumpCount)) / 500.0 * 100.0);
    tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_crashxtimes,
                                                              double(ud.getInt(IV::Stats_CrashedTimes)) / 200.0 * 100.0);
    // whole steps: the quotient of whole numbers
    tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_collectkoins,
                                                              double(ud.getInt(IV::Stats_KoinsCollected) / 1000));
}

// ---- settling a run ----

bool PlayerProgress::settleRun(GamePlayData& run, RunEnd end) {
    if (!data_) return false;
    GamePlayData::Settlement& s = run.settlement_;
    if (s.settled || s.takenBack) {
        refuse("settleRun", s.settled ? "this run's record is settled already" : "this run's koins were taken back");
        return false;
    }
    if (end == RunEnd::Results) {
        // the boss treasure joins the run's koins
        run.currency_reward += run.boss_loot_currency_reward;
        run.boss_loot_currency_reward = 0;
    }
    const int koins = engine::toInt(run.currency_reward);
    if (!changeKoins(koins)) return false;
    if (end == RunEnd::TutorialEnd) data_->modifyInt(IV::KoinsCollectedRunsDailyBonus, koins);
    s.settled = true;
    s.creditedKoins = koins;
    if (end == RunEnd::Results) addRunStatistics(run);
    if (runSettled) runSettled();
    return true;
}

bool PlayerProgress::doubleRunKoins(GamePlayData& run) {
    GamePlayData::Settlement& s = run.settlement_;
    if (!s.settled) {
        refuse("doubleRunKoins", "the run is not settled yet");
        return false;
    }
    if (s.doubled || s.takenBack) {
        refuse("doubleRunKoins", s.doubled ? "this run's koins were doubled already" : "this run's koins were taken back");
        return false;
    }
    const int koins = engine::toInt(run.currency_reward);
    if (!changeKoins(koins)) return false;
    s.doubled = true;
    s.creditedKoins += koins;
    if (runSettled) runSettled();
    return true;
}

bool PlayerProgress::takeBackRunKoins(GamePlayData& run) {
    GamePlayData::Settlement& s = run.settlement_;
    if (s.takenBack) {
        refuse("takeBackRunKoins", "this run's koins were taken back already");
        return false;
    }
    if (s.settled && !changeKoins(-s.creditedKoins)) return false;
    s.takenBack = true;
    s.creditedKoins = 0;
    run.currency_reward = 0;
    if (s.settled && runSettled) runSettled();
    return true;
}

// ---- vehicles that can take parts ----

bool PlayerProgress::upgradePointsAtMax(const CharacterData& vehicle) {
    const int level = vehicle.getCharacterLevel();
    if (level < 1) return false;
    const auto& info = vehicle.characterInfoAsset;
    if (!info || !info->UpgradeValues) return true;
    const auto& steps = info->UpgradeValues->Stats;
    if (size_t(level) >= steps.size()) return true;
    int64_t left = vehicle.getUpradePoints();
    for (size_t i = size_t(level); i < steps.size(); ++i) {
        left -= steps[i].PointsToUpgrade;
        if (left < 0) return false;
    }
    return true;
}

bool PlayerProgress::canTakeUpgradeParts(const CharacterData& vehicle) {
    const auto& info = vehicle.characterInfoAsset;
    const size_t steps = info && info->UpgradeValues ? info->UpgradeValues->Stats.size() : 0;
    return vehicle.getCharacterLevel() >= 0 && size_t(vehicle.getCharacterLevel()) < steps &&
           !upgradePointsAtMax(vehicle) && vehicle.isUnlocked();
}

// ---- vehicle parts and rarity conversions ----

bool PlayerProgress::ModifyPartValue(Gval::GLOBALTYPE part, Gval::MYSTERYBOXTYPES rarity, int amount) {
    using G = Gval::GLOBALTYPE;
    using M = Gval::MYSTERYBOXTYPES;
    if (!data_) return false;
    std::optional<IV> slot;
    if (part == G::VehiclePart_RARE || rarity == M::Mystery_Box_RARE) slot = IV::VehicleParts_RARE;
    else if (part == G::VehiclePart_EPIC || rarity == M::Mystery_Box_EPIC) slot = IV::VehicleParts_EPIC;
    else if (part == G::VehiclePart_LEGENDARY || rarity == M::Mystery_Box_LEGENDARY) slot = IV::VehicleParts_LEGENDARY;
    if (!slot) {
        refuse("ModifyPartValue", "kind " + engine::enumName(part) + " with rarity " + engine::enumName(rarity) +
                                      " names no part rarity");
        return false;
    }
    data_->modifyInt(*slot, amount);
    return true;
}

int PlayerProgress::GetPartAmount(Gval::MYSTERYBOXTYPES rarity) const {
    if (!data_) return 0;
    switch (rarity) {
        case Gval::MYSTERYBOXTYPES::Mystery_Box_RARE: return data_->getInt(IV::VehicleParts_RARE);
        case Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC: return data_->getInt(IV::VehicleParts_EPIC);
        case Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY: return data_->getInt(IV::VehicleParts_LEGENDARY);
        default: return 0;
    }
}

void PlayerProgress::AddParts(const std::vector<std::pair<Gval::GLOBALTYPE, int>>& acquisitions) {
    using G = Gval::GLOBALTYPE;
    for (const auto& [kind, amount] : acquisitions)
        if (kind == G::VehiclePart_RARE || kind == G::VehiclePart_EPIC || kind == G::VehiclePart_LEGENDARY)
            ModifyPartValue(kind, Gval::MYSTERYBOXTYPES::NONE, amount);
}

std::shared_ptr<CharacterData> PlayerProgress::FindUnlockedVehicleWithSlot() const {
    const Roster* list = vehicles();
    if (!list) return nullptr;
    for (const auto& v : *list) {
        if (!v || !v->isUnlocked() || !v->characterInfoAsset || !v->characterInfoAsset->myBaseStats) continue;
        const auto& stats = v->characterInfoAsset->myBaseStats->stats;
        if (stats.size() >= 2 && int(stats[1].getFlatValue(0)) >= 1) return v;
    }
    return nullptr;
}

Gval::GLOBALTYPE PlayerProgress::ConvertMysteryBoxTypeToVehicleType(Gval::MYSTERYBOXTYPES rarity) {
    switch (rarity) {
        case Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON: return Gval::GLOBALTYPE::Vehicle_COMMON;
        case Gval::MYSTERYBOXTYPES::Mystery_Box_RARE: return Gval::GLOBALTYPE::Vehicle_RARE;
        case Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC: return Gval::GLOBALTYPE::Vehicle_EPIC;
        case Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY: return Gval::GLOBALTYPE::Vehicle_LEGENDARY;
        default: return Gval::GLOBALTYPE::None;
    }
}

Loc::ID PlayerProgress::ConvertMysteryBoxTypeToPlayerAchievementId(Gval::MYSTERYBOXTYPES rarity) {
    switch (rarity) {
        case Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON: return Loc::ID::achi_unlockcommonvehicle;
        case Gval::MYSTERYBOXTYPES::Mystery_Box_RARE: return Loc::ID::achi_unlockrarevehicle;
        case Gval::MYSTERYBOXTYPES::Mystery_Box_EPIC: return Loc::ID::achi_unlockepicvehicle;
        case Gval::MYSTERYBOXTYPES::Mystery_Box_LEGENDARY: return Loc::ID::achi_unlocklegendaryvehicle;
        default: return Loc::ID(0);
    }
}

float PlayerProgress::GetRandomGachaValue1() const {
    const GeneralConfigsAsset* g = generalConfigs();
    return g ? engine::Random::range(g->Gacha_Value1.MinValue, g->Gacha_Value1.MaxValue) : 0.0f;
}

// ---- the gacha's draws ----

bool PlayerProgress::unlockDrawnCharacter(const std::shared_ptr<CharacterData>& character) {
    if (!data_ || !character || character->isUnlocked()) return false;
    CharacterData::setUnlocked(character);
    data_->setInt(IV::SelectedCharacter, int(character->globalType));
    return true;
}

bool PlayerProgress::unlockDrawnVehicle(const std::shared_ptr<CharacterData>& vehicle) {
    if (!data_ || !vehicle || vehicle->isUnlocked()) return false;
    CharacterData::setUnlocked(vehicle);
    data_->setInt(IV::Gacha_Value1, -1);
    if (TaskHandler* tasks = TaskHandler::instance.get()) {
        const Gval::MYSTERYBOXTYPES category =
            vehicle->characterInfoAsset ? vehicle->characterInfoAsset->category : Gval::MYSTERYBOXTYPES::Mystery_Box_COMMON;
        tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(ConvertMysteryBoxTypeToPlayerAchievementId(category), 100);
        const Roster* all = vehicles();
        if (all && ResLoad::GetUnlockedVehiclesCount() == int(all->size()))
            tasks->TryUpdateProgressPlayerAchievementToSocialPlatform(Loc::ID::achi_unlockallvehicles, 100);
    }
    return true;
}

void PlayerProgress::raiseGachaValue1() { addGachaValue1(int(GetRandomGachaValue1())); }

bool PlayerProgress::stepWeeklyDrawTask(int completionMax) {
    if (!data_) return false;
    const int done = data_->getInt(IV::WeeklyDrawGacha);
    if (done < 0 || done >= completionMax) return false;
    data_->setInt(IV::WeeklyDrawGacha, done + 1);
    if (done + 1 < completionMax) return false;
    data_->setInt(IV::WeeklyDrawGacha, -1);
    return true;
}

bool PlayerProgress::claimTask(TaskBase::Task& task, TaskProgressMarker marker) {
    if (task.progress != int(TaskProgressMarker::COMPLETED_UNCLAIMED)) return false;
    task.progress = int(marker);
    return true;
}

bool PlayerProgress::claimWeeklyStep(UserData::IntValues slot) {
    if (!data_ || data_->getInt(slot) == -2) return false;
    data_->setInt(slot, -2);
    return true;
}

void PlayerProgress::scheduleNextWeeklyHunt(int afterSeconds) {
    if (!data_) return;
    data_->setInt(IV::Next_WeeklyHuntEnemy_Available_Time, NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch() + afterSeconds);
    data_->setInt(IV::WeeklyHuntEnemy_Available, 0);
}

void PlayerProgress::changeCurrency2(int amount) {
    if (data_) data_->modifyInt(IV::Currency2, amount);
}

bool PlayerProgress::closeDailyVehicleRewardWhenFull(const CharacterData& vehicle) {
    if (!data_ || data_->getInt(IV::DailyRewardVehicle) != int(vehicle.globalType)) return false;
    const auto& info = vehicle.characterInfoAsset;
    const size_t steps = info && info->UpgradeValues ? info->UpgradeValues->Stats.size() : 0;
    if (size_t(std::max(vehicle.getCharacterLevel(), 0)) < steps && !upgradePointsAtMax(vehicle)) return false;
    data_->setInt(IV::DailyRewardVehicle, 0);
    if (TaskHandler* tasks = TaskHandler::instance.get(); tasks && tasks->dailyPlayerEventTasks)
        for (const auto& task : tasks->dailyPlayerEventTasks->tasks) {
            if (!task || task->taskType != Gval::TaskType::COLLECTLETTERS) continue;
            task->progress = int(TaskProgressMarker::CLAIMED);
            task->completed = task->claimed = true;
            if (task->userDataType != IV::None) data_->setInt(task->userDataType, int(TaskProgressMarker::CLAIMED));
        }
    return true;
}

int PlayerProgress::countOpenedMysteryBox() {
    if (!data_) return 0;
    data_->modifyInt(IV::Stats_OpenedMysteryBoxes, 1);
    return data_->getInt(IV::Stats_OpenedMysteryBoxes);
}

// ---- theme steps and treasures ----

RewardsAsset::RewardInfo PlayerProgress::getThemeProgressTreasureType(Gval::THEME theme, bool getPreviousTreasure,
                                                                      bool& previousTreasureWasLessThanZero) const {
    int step = std::max(0, GetThemeProgressDataValue(theme));
    previousTreasureWasLessThanZero = false;
    if (getPreviousTreasure) {
        --step;
        if (step < 0) {
            previousTreasureWasLessThanZero = true;
            return {};
        }
    }
    const int at = themeStepIndex(theme, step);
    return at < 0 ? RewardsAsset::RewardInfo{} : ResLoad::instance->progressAsset->progressTargets[size_t(at)].reward;
}

RewardsAsset::RewardInfo PlayerProgress::getThemeProgressTreasureType(Gval::THEME theme, bool getPreviousTreasure) const {
    bool ignored = false;
    return getThemeProgressTreasureType(theme, getPreviousTreasure, ignored);
}

std::shared_ptr<engine::Sprite> PlayerProgress::ReturnTreasureIcon(Gval::THEME theme, int progress) const {
    const int at = themeStepIndex(theme, progress);
    if (at < 0) return nullptr;
    const Gval::Treasure_Types type = ResLoad::instance->progressAsset->progressTargets[size_t(at)].reward.treasureType;
    return engine::Resources::load<engine::Sprite>("GeneralImages/" + engine::enumName(type));
}

std::shared_ptr<engine::Sprite> PlayerProgress::ResourceLoadAndGetCorrectTreasureSprite(Gval::THEME theme) const {
    return ReturnTreasureIcon(theme, GetThemeProgressDataValue(theme));
}

std::shared_ptr<RewardsAsset::Reward> PlayerProgress::GetRewardForThemeProgress() {
    auto reward = std::make_shared<RewardsAsset::Reward>();
    const Gval::THEME theme = GetSelectedTheme();
    const int at = themeStepIndex(theme, GetThemeProgressDataValue(theme));
    const RewardsAsset::RewardInfo row =
        at < 0 ? RewardsAsset::RewardInfo{} : ResLoad::instance->progressAsset->progressTargets[size_t(at)].reward;
    reward->KoinValue = row.ReturnMultiplied_KoinValue();
    return reward;
}

void PlayerProgress::ResetThemeTaskDatas(Gval::THEME theme, const std::vector<std::shared_ptr<TaskBase::Task>>& tasks) {
    if (!data_) return;
    for (size_t i = 0; i < tasks.size() && i < 3; ++i) {
        std::optional<IV> s = themeSlot("ResetThemeTaskDatas", "TaskProgress" + std::to_string(i + 1), theme);
        if (!s) return;
        data_->setInt(*s, 0);
    }
}

bool PlayerProgress::completeThemeMission(Gval::THEME theme, TaskBase::Task& task) {
    const auto missions = GetThemeTasksFromAsset(theme);
    for (size_t k = 0; k < missions.size() && k < 3; ++k) {
        if (missions[k].get() != &task) continue;
        std::optional<IV> s = themeSlot("completeThemeMission", "TaskProgress" + std::to_string(k + 1), theme);
        if (!s || !data_) return false;
        data_->setInt(*s, std::max(task.completionMax, data_->getInt(*s)));
        task.setCurrentProgress(data_->getInt(*s));
        return true;
    }
    return false;
}

bool PlayerProgress::themeMissionsDone(Gval::THEME theme) const {
    const auto missions = GetThemeTasksFromAsset(theme);
    if (missions.empty()) return false;
    for (size_t k = 0; k < missions.size() && k < 3; ++k)
        if (missions[k] && GetProgressForThemeTaskFromDatabase(theme, int(k)) < float(missions[k]->completionMax)) return false;
    return true;
}

void PlayerProgress::SetNewThemeTasks(Gval::THEME theme) { ResetThemeTaskDatas(theme, GetThemeTasksFromAsset(theme)); }

float PlayerProgress::GetProgressForThemeTaskFromDatabase(Gval::THEME theme, int taskIndex) const {
    if (taskIndex < 0 || taskIndex > 2) {
        refuse("GetProgressForThemeTaskFromDatabase", "a theme step has missions 0 to 2, not " + std::to_string(taskIndex));
        return 0;
    }
    std::optional<IV> s = themeSlot("GetProgressForThemeTaskFromDatabase", "TaskProgress" + std::to_string(taskIndex + 1), theme);
    return s && data_ ? float(data_->getInt(*s)) : 0.0f;
}

std::optional<int> PlayerProgress::treasureFlagBit(const char* operation, Gval::THEME theme) const {
    if (!isPlayableTheme(theme)) {
        refuse(operation, "theme value " + std::to_string(int(theme)) + " is none of the six themes");
        return std::nullopt;
    }
    auto bit = UserData::findTreasuresAvailableFlag(engine::enumName(theme));
    if (!bit) return std::nullopt;
    return int(*bit);
}

void PlayerProgress::SetTreasureAvailableFlag(Gval::THEME theme) {
    const std::optional<int> bit = treasureFlagBit("SetTreasureAvailableFlag", theme);
    if (!bit || !data_) return;
    const IV slot = IV::TreasuresAvailableForCollectDailyEventFlag;
    data_->setInt(slot, data_->getInt(slot) | *bit);
}

void PlayerProgress::SetTreasureNotAvailableFlag(Gval::THEME theme) {
    const std::optional<int> bit = treasureFlagBit("SetTreasureNotAvailableFlag", theme);
    if (!bit || !data_) return;
    const IV slot = IV::TreasuresAvailableForCollectDailyEventFlag;
    data_->setInt(slot, data_->getInt(slot) & ~*bit);
}

bool PlayerProgress::IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(Gval::THEME theme) const {
    const std::optional<int> bit = treasureFlagBit("IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag", theme);
    return bit && data_ && (data_->getInt(IV::TreasuresAvailableForCollectDailyEventFlag) & *bit) == *bit;
}

int PlayerProgress::ReturnTreasuresAvailableCount(std::vector<std::shared_ptr<engine::Sprite>>* icons, bool reset) {
    if (!data_) return 0;
    int count = 0;
    for (int t = int(Gval::THEME::NONE); t <= int(Gval::THEME::FILMSET); ++t) {
        const Gval::THEME theme = Gval::THEME(t);
        const int progress = GetThemeProgressDataValue(theme);
        if (theme == Gval::THEME::NONE || theme == Gval::THEME::MINE || progress < 0) {
            if (reset && theme != Gval::THEME::NONE) SetTreasureNotAvailableFlag(theme);
            continue;
        }
        if (progress > 5) continue;
        std::optional<IV> next = themeSlot("ReturnTreasuresAvailableCount", "Next_TreasureAvailable_", theme);
        if (!next || data_->getInt(*next) > NetworkPacketHandler::GetServerTimeInIntFormatMinusEpoch()) continue;
        if (icons) icons->push_back(ReturnTreasureIcon(theme, progress));
        if (reset) SetTreasureAvailableFlag(theme);
        ++count;
    }
    return count;
}

void PlayerProgress::ReturnTreasureIconsAvailableByTreasuresAvailableForCollectDailyEventFlag(
    std::vector<std::shared_ptr<engine::Sprite>>* icons,
    const std::vector<std::shared_ptr<engine::Sprite>>& treasuresNotCollected) const {
    if (!icons) return;
    for (int t = int(Gval::THEME::WOODS); t <= int(Gval::THEME::FILMSET); ++t) {
        const Gval::THEME theme = Gval::THEME(t);
        const int progress = GetThemeProgressDataValue(theme);
        if (theme == Gval::THEME::MINE || progress < 0) continue;
        if (!IsTreasureAvailableForThemeByTreasuresAvailableForCollectDailyEventFlag(theme)) continue;
        std::shared_ptr<engine::Sprite> icon = ReturnTreasureIcon(theme, progress);
        const bool stillOpen = icon && std::find(treasuresNotCollected.begin(), treasuresNotCollected.end(), icon) !=
                                           treasuresNotCollected.end();
        icons->push_back(stillOpen ? icon : ReturnTreasureIcon(theme, progress - 1));
    }
}

void PlayerProgress::TrySetCollectAllTreasuresTaskProgress() {
    TaskHandler* handler = TaskHandler::instance.get();
    if (!handler || !handler->dailyPlayerEventTasks) return;
    for (const auto& task : handler->dailyPlayerEventTasks->tasks) {
        if (!task || task->taskType != Gval::TaskType::COLLECTALLTREASURES || task->progress < 0) continue;
        task->addToCurrentProgress(1);
        // marked waiting for its claim without the completion toast
        if (task->progress >= task->completionMax) task->progress = int(TaskProgressMarker::COMPLETED_UNCLAIMED);
    }
}

Gval::THEME PlayerProgress::GetLastUnlockedTheme() const {
    for (Gval::THEME t : {Gval::THEME::PARK, Gval::THEME::FILMSET, Gval::THEME::CITY})
        if (GetThemeProgressDataValue(t) >= 0) return t;
    return Gval::THEME::WOODS;
}

bool PlayerProgress::IsAtleastOneVehicleBasedOnCategoryUnlocked(Gval::MYSTERYBOXTYPES category) const {
    if (const Roster* list = vehicles())
        for (const auto& v : *list)
            if (v && v->characterInfoAsset && v->characterInfoAsset->category == category && v->isUnlocked()) return true;
    return false;
}

void PlayerProgress::SetVehicleForFreeUpradePart() {
    if (!data_) return;
    data_->setInt(IV::DailyRewardVehicle, 0);
    const Roster* list = vehicles();
    if (!list || list->empty()) return;
    const int n = int(list->size());
    int at = engine::Random::range(0, n);
    for (int i = 0; i < n; ++i, at = (at + 1) % n) {
        const std::shared_ptr<CharacterData>& v = (*list)[size_t(at)];
        if (v && canTakeUpgradeParts(*v)) {
            data_->setInt(IV::DailyRewardVehicle, int(v->globalType));
            return;
        }
    }
}
