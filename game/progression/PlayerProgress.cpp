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
#include "game/frame/FeatureOnOff.h"
#include "game/frame/GeneralConfigsAsset.h"
#include "game/frame/ResLoad.h"
#include "game/frame/Settings.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/playerdata/DB.h"
#include "game/progression/ItemAsset.h"
#include "game/progression/ProgressAsset.h"
#include "game/progression/TaskHandler.h"
#include "game/run/actors/CharacterData.h"
#include "game/run/actors/CharacterInfoAsset.h"
#include "game/run/world/ThemeAssetObjects.h"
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

int PlayerProgress::ThemesUnlockedCount() const {
    int n = 0;
    for (Gval::THEME t : {Gval::THEME::WOODS, Gval::THEME::CITY, Gval::THEME::PARK, Gval::THEME::WASTELAND,
                          Gval::THEME::FILMSET})
        if (GetThemeProgressDataValue(t) >= 0) ++n;
    return n;
}

std::vector<std::shared_ptr<TaskBase::Task>> PlayerProgress::GetThemeTasksFromAsset(Gval::THEME theme) const {
    const int step = GetThemeProgressDataValue(theme);
    if (!ResLoad::instance || !ResLoad::instance->progressAsset || step < 0) return {};
    int n = 0;
    for (const auto& target : ResLoad::instance->progressAsset->progressTargets) {
        if (target.themeFlow.empty() || target.themeFlow[0].theme != theme) continue;
        if (n++ == step) return target.tasks;
    }
    return {};
}

void PlayerProgress::UpdateThemeBasedTaskValuesDuringGameplay(Gval::THEME theme,
                                                              std::vector<std::shared_ptr<TaskBase::Task>>& tasks) const {
    if (!data_) return;
    for (size_t i = 0; i < tasks.size() && i < 3; ++i) {
        std::optional<IV> s = UserData::findIntSlot("TaskProgress" + std::to_string(i + 1) + engine::enumName(theme));
        if (!s || !tasks[i]) continue;
        tasks[i]->progress = data_->getInt(*s);
        if (tasks[i]->progress >= tasks[i]->completionMax) tasks[i]->completed = true;
    }
}

void PlayerProgress::SaveThemeBasedTaskValuesToDataBase(Gval::THEME theme,
                                                        const std::vector<std::shared_ptr<TaskBase::Task>>& tasks) {
    if (!data_) return;
    for (size_t i = 0; i < tasks.size() && i < 3; ++i) {
        std::optional<IV> s = UserData::findIntSlot("TaskProgress" + std::to_string(i + 1) + engine::enumName(theme));
        if (s && tasks[i]) data_->setInt(*s, tasks[i]->progress);
    }
}

// ---- fear factor and totems ----

int PlayerProgress::GetThemeFearFactorMaxValue(Gval::THEME theme) const {
    const GeneralConfigsAsset* g = generalConfigs();
    if (!g || int(theme) < 0 || size_t(theme) >= g->ThemeBossAttackMissionCount.size()) return 0;
    return g->ThemeBossAttackMissionCount[size_t(theme)];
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

int PlayerProgress::GetThemeTotemProgress(Gval::THEME theme) const {
    if (!ResLoad::instance || !ResLoad::instance->themeAssetObjects || !data_) return -1;
    const auto& themes = ResLoad::instance->themeAssetObjects->themeObjectDefinitions;
    if (int(theme) < 0 || size_t(theme) >= themes.size()) return -1;
    Gval::GLOBALTYPE totem = themes[size_t(theme)].TotemType;
    if (totem == Gval::GLOBALTYPE::None) return -1;
    std::optional<IV> slot = UserData::findIntSlot(engine::enumName(totem));
    return slot ? data_->getInt(*slot) : -1;
}

int PlayerProgress::TotemsUnlockedCount() const {
    int n = 0;
    if (!data_) return 0;
    for (IV slot : {IV::PowerTotem_WOODS, IV::PowerTotem_PARK, IV::PowerTotem_CITY, IV::PowerTotem_FILMSET,
                    IV::PowerTotem_WASTELAND})
        if (data_->getInt(slot) >= 5) ++n;
    engine::Log::debug("Totems unlocked: ", n);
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
    std::optional<IV> s = UserData::findIntSlot("Boss_NextAvailableTime_" + engine::enumName(theme));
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
