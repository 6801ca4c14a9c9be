/*
 * Keeps a list of countdowns that all lose the same elapsed time; an entry goes when it reaches 0
 * or when its reason is cleared.
 */
#include "game/net/CustomTimeout.h"

#include <algorithm>

void CustomTimeoutList::setCustomTimeout(float seconds, CustomTimeout::Reason reason) {
    const auto r = std::int32_t(reason);
    // Written as !(seconds > 0) so that NaN, for which the comparison is false, is refused too.
    if (r < 1 || r > 6 || !(seconds > 0)) return;
    customTimeoutList.push_back({seconds, seconds, reason});
}

void CustomTimeoutList::clearCustomTimeout(CustomTimeout::Reason reason) {
    std::erase_if(customTimeoutList, [reason](const CustomTimeout& t) { return t.reason == reason; });
}

bool CustomTimeoutList::checkForTimeouts(float elapsedSeconds) {
    for (auto& t : customTimeoutList) t.timeLeft -= elapsedSeconds;
    return std::erase_if(customTimeoutList, [](const CustomTimeout& t) { return t.timeLeft <= 0; }) > 0;
}

void CustomTimeoutList::restartCustomTimeout(CustomTimeout::Reason reason) {
    for (auto& t : customTimeoutList) {
        if (t.reason == reason) t.timeLeft = t.originalTime;
    }
}
