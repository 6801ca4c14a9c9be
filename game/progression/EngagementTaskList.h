#pragma once
// The task keys of an engagement reply ("DailyEvent", "WeeklyMissions") and their reading into task
// records. A reply is outside input: kinds, targets and rewards must be member names of the game's
// enumerations, numbers must be whole, and the day's word is 1 to 8 ASCII letters, so it shows as
// plain text and packs into one long slot.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/base/Gval.h"
#include "game/progression/TaskBase.h"

class EngagementTaskList {
public:
    static constexpr const char* EventParams = "eventParams";
    static constexpr const char* Parameters = "parameters";
    // Each followed by the task's number, 1, 2, 3 ... in decimal.
    static constexpr const char* TaskTypeKey = "playerEventTaskType";
    static constexpr const char* TargetTypeKey = "playerEventTargetType";
    static constexpr const char* RewardTypeKey = "playerEventRewardType";
    static constexpr const char* CompletionMaxKey = "playerEventCompletionMax";
    static constexpr const char* IdKey = "playerEventId";

    enum class Outcome {
        Ignored,     // no "eventParams" or "parameters" (or an empty one): nothing changes
        Unreadable,  // a task could not be read: the list empties and no rule runs
        Read,
    };

    struct Result {
        Outcome outcome = Outcome::Ignored;
        std::vector<std::shared_ptr<TaskBase::Task>> tasks;  // in the reply's order
        std::optional<std::string> word;                     // daily: the word of a letters task
        std::optional<Gval::THEME> theme;                    // daily: the theme of a theme task
        std::string error;                                   // why it is unreadable
    };

    // Five entries of "parameters" per task, a remainder dropped. A daily reply reads a theme task's
    // target as a theme (the record's target is None) and a letters task's as the word (its
    // maximum is the word's length, the record's target None); other targets and the weekly
    // reply's are global types. A maximum below 1, a theme that names none, a word that is not 1
    // to 8 letters, a missing entry or a value of the wrong kind make the reply unreadable.
    static Result read(const nlohmann::json& reply, bool daily);

    // A whole number from a JSON integer, an integral JSON number or decimal text, within int.
    static std::optional<int> readInt(const nlohmann::json& value);
    // 1 to 8 ASCII letters.
    static bool isWord(const std::string& text);
};
