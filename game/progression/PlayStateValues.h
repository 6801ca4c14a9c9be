#pragma once
// State kept while the application runs (not saved): the gacha yard's slots, the last theme and
// item used, the league dividers, the pending claims and the other session flags.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/base/Gval.h"

class ItemAsset;

class PlayStateValues {
public:
    struct MysteryBoxGatchaSlots {
        Gval::MYSTERYBOXTYPES mysteryBoxType = Gval::MYSTERYBOXTYPES::NONE;
        int32_t count = 0;
        int32_t indexOnGatcha = 0;  // the box's byte position in the saved yard (the index a draw clears)
        int32_t poseOnGatcha = -1;  // the yard pose the box stands on; -1: none chosen yet
    };

    std::vector<std::shared_ptr<MysteryBoxGatchaSlots>> mysteryBoxSlots;
    int gacha_yard_index = 0;
    bool startUpMissionTargetsRacoonPrevent = true;
    Gval::THEME lastThemeUsed = Gval::THEME::NONE;
    Gval::THEME NewThemeOpened = Gval::THEME::NONE;
    Gval::GAMEPLAYTYPE GamePlayType = Gval::GAMEPLAYTYPE::NORMAL;
    Gval::GLOBALTYPE lastSelectedItem = Gval::GLOBALTYPE::None;
    int LeagueDividerGOLD = 50000;
    int LeagueDividerSILVER = 30000;
    int LeagueDividerBRONZE = 10000;
    std::vector<Gval::THEME> ShowKoinsBurstThemesList;
    bool MeasureAntiAliasingSettingIfTutorialIsSkipped = false;
    int CurrentDifficultyRampUpValue = 25;
    float ToucheSensitivityToJump = 4;
    int RewardValue = 0;
    bool DailyLoginRewardIsAvailable = false;
    bool LaunchedWithPushNotificationForNewPrizes = false;
    bool PendinKoinStreakUpdate = false;
    // created on the first add
    std::shared_ptr<std::vector<std::shared_ptr<ItemAsset>>> WeeklyBonusRewardsList;
    int TutorialTransferedRecordScore = 0;
    bool GoogleNotLoggedIn = false;
    bool PlayerAchievementsOpen = false;

    void AddWeeklyTotemBonusToClaim(const std::shared_ptr<ItemAsset>& item);
    void RemoveWeeklyTotemBonusToClaim(const std::shared_ptr<ItemAsset>& item);
};
