#pragma once
// Missions, daily and weekly events and achievements: one task record each.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/EnumNames.h"
#include "game/base/Gval.h"
#include "game/base/Loc.h"
#include "game/playerdata/UserData.h"

class ItemAsset;

// Progress values that replace a task's count once the count no longer matters. Any negative
// progress stops an event task.
ENGINE_ENUM(TaskProgressMarker, int,
    THEME_UNLOCK_CLAIMED = -555,
    CLAIMED = -2,
    COMPLETED_UNCLAIMED = -1);

class TaskBase : public engine::Asset {
public:
    // One mission or event, shared by its list and the panels that show it. progress counts from 0
    // to completionMax, or holds a TaskProgressMarker.
    class Task {
    public:
        Gval::TaskType taskType = Gval::TaskType::NONE;
        Gval::GLOBALTYPE targetGType = Gval::GLOBALTYPE::None;       // None: any target
        Gval::GLOBALTYPE targetRewardType = Gval::GLOBALTYPE::None;  // the reward shown with it
        Loc::ID descriptionID = Loc::ID::loc_none;
        int completionMax = 0;
        UserData::IntValues userDataType = UserData::IntValues::None;  // the progress slot of an event
        int progress = 0;
        int taskid = 0;  // the server's id of an event task
        bool completed = false;
        bool claimed = false;

        Task() = default;
        Task(Gval::TaskType taskType, Gval::GLOBALTYPE targetGType, int completionMax, bool completed, bool claimed)
            : taskType(taskType), targetGType(targetGType), completionMax(completionMax), completed(completed),
              claimed(claimed) {}

        int currentProgress() const { return progress; }
        // Both stop at completionMax and test no marker.
        void setCurrentProgress(int value);
        void addToCurrentProgress(int progressToAdd);
        bool isCompleted() const { return completed; }
        bool isClaimed() const { return claimed; }
        void setClaimed(int taskIndex);
        // A theme mission is done: in a run the HUD shows its toast (after the all-missions toast
        // when it was the last one) and the theme panel waits for the next home view.
        void setCompleted(int taskIndex);
        // An event task is done and waits for its claim (progress -1); in a run the HUD shows its
        // toast, its panel waits for the next home view, the hub's menu button gets a badge and the
        // progress report is sent.
        void SetEventCompletedAndUnclaimed();
        // The localised text of the task kind; empty for kinds without one.
        std::string getDescription() const;
        // The reward's text for the event rows: a bonus with its amount from the first item of its
        // kind in asset (the event bonuses), "GET BONUS" when none is there, a part's rarity, or
        // empty for other rewards.
        std::string getRewardDescription(const std::vector<std::shared_ptr<ItemAsset>>& asset) const;
    };
};
