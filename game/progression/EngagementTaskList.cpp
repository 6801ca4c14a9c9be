/*
 * Turns an engagement reply into task records, all or nothing. After checking that both sections
 * are there, read builds one task from each numbered group of keys. The helpers fetch and convert
 * an entry and throw Unreadable with the reason when it does not fit. That exception is caught in
 * read, which hands the reason back in Result, so callers look at outcome instead.
 */
#include "game/progression/EngagementTaskList.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "engine/core/EnumNames.h"

namespace {

struct Unreadable {
    std::string why;
};

const nlohmann::json& entry(const nlohmann::json& params, const std::string& key) {
    auto it = params.find(key);
    if (it == params.end()) throw Unreadable{key + " is missing"};
    return *it;
}

const std::string& text(const nlohmann::json& params, const std::string& key) {
    const nlohmann::json& v = entry(params, key);
    // get_ref throws the library's own exception on a wrong type, which read does not catch; this
    // test turns that case into Unreadable.
    if (!v.is_string()) throw Unreadable{key + " is not a text"};
    return v.get_ref<const std::string&>();
}

template <class E>
E member(const nlohmann::json& params, const std::string& key) {
    const std::string& name = text(params, key);
    std::optional<E> value = engine::enumTryParse<E>(name);
    if (!value) throw Unreadable{key + " names no member"};
    return *value;
}

int number(const nlohmann::json& params, const std::string& key) {
    std::optional<int> value = EngagementTaskList::readInt(entry(params, key));
    if (!value) throw Unreadable{key + " is not a whole number"};
    return *value;
}

}  // namespace

std::optional<int> EngagementTaskList::readInt(const nlohmann::json& value) {
    // Has to come before the signed test: the library counts unsigned values as integers too, and
    // 2^64 − 1 fetched as int64_t would pass the range check as −1.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > std::uint64_t(INT_MAX)) return std::nullopt;
        return int(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return int(v);
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The range is checked before the cast, since converting a double that int cannot hold is
        // undefined. 5.0 gives 5, while 5.5 gives nothing.
        if (!std::isfinite(d) || std::floor(d) != d || d < double(INT_MIN) || d > double(INT_MAX)) return std::nullopt;
        return int(d);
    }
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        int v = 0;
        const char* end = s.data() + s.size();
        auto [ptr, ec] = std::from_chars(s.data(), end, v);
        // The whole text must be used up: "-3" reads as −3, "12a" stops early, and "+5", " 5" or a
        // value beyond int fails.
        if (s.empty() || ec != std::errc() || ptr != end) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

bool EngagementTaskList::isWord(const std::string& text) {
    if (text.empty() || text.size() > 8) return false;
    // Plain ranges keep the test independent of the locale and turn down the bytes of non-ASCII
    // letters.
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

EngagementTaskList::Result EngagementTaskList::read(const nlohmann::json& reply, bool daily) {
    Result result;
    auto present = [&reply](const char* key) {
        auto it = reply.find(key);
        return it != reply.end() && it->is_object() && !it->empty();
    };
    if (!reply.is_object() || !present(EventParams) || !present(Parameters)) return result;

    const nlohmann::json& params = reply[Parameters];
    // Counts entries whatever their keys: 12 make 2 tasks, and 4 make none, which still ends as
    // Read.
    const size_t count = params.size() / 5;
    try {
        for (size_t n = 1; n <= count; ++n) {
            const std::string i = std::to_string(n);
            const auto kind = member<Gval::TaskType>(params, TaskTypeKey + i);
            Gval::GLOBALTYPE target = Gval::GLOBALTYPE::None;
            int maximum = 0;
            if (daily && kind == Gval::TaskType::DAILYTHEME) {
                const auto theme = member<Gval::THEME>(params, TargetTypeKey + i);
                // LAST parses as a member name, so it has to be turned away separately.
                if (theme == Gval::THEME::LAST) throw Unreadable{TargetTypeKey + i + " names no theme"};
                result.theme = theme;
            } else if (daily && kind == Gval::TaskType::COLLECTLETTERS) {
                const std::string& word = text(params, TargetTypeKey + i);
                if (!isWord(word)) throw Unreadable{TargetTypeKey + i + " is not a word of 1 to 8 letters"};
                result.word = word;
                // A word of 5 letters gives 5. Being non-zero, it makes the test below pass over
                // the reply's own maximum, which must still be a whole number.
                maximum = int(word.size());
            } else {
                target = member<Gval::GLOBALTYPE>(params, TargetTypeKey + i);
            }
            const auto reward = member<Gval::GLOBALTYPE>(params, RewardTypeKey + i);
            const int replyMaximum = number(params, CompletionMaxKey + i);
            const int id = number(params, IdKey + i);
            if (maximum == 0) {
                // 0 would divide in the row's fill, and a negative one would read as a marker
                if (replyMaximum < 1) throw Unreadable{CompletionMaxKey + i + " is below 1"};
                maximum = replyMaximum;
            }
            auto task = std::make_shared<TaskBase::Task>(kind, target, maximum, false, false);
            task->taskid = id;
            task->targetRewardType = reward;
            result.tasks.push_back(std::move(task));
        }
    } catch (const Unreadable& e) {
        // Tasks, word and theme from earlier groups go too, so an unreadable third task also
        // discards the first two.
        result = Result{};
        result.outcome = Outcome::Unreadable;
        result.error = e.why;
        return result;
    }
    result.outcome = Outcome::Read;
    return result;
}
