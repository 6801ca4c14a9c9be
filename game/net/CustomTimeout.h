#pragma once
// Named time-outs of the protocol (unscaled seconds); any that expires disconnects.

#include <cstdint>
#include <vector>

#include "engine/core/EnumNames.h"

class CustomTimeout {
public:
    ENGINE_NESTED_ENUM(Reason, std::int32_t, None = 0, WaitNetworkVersionReply = 1, RequestPuzzle = 2, TryLogin = 3,
                       TryRegister = 4, RequestClientConfigs = 5, PromoCode = 6, MAX = 7);

    float originalTime = 0;
    float timeLeft = 0;
    Reason reason = Reason::None;
};

class CustomTimeoutList {
public:
    std::vector<CustomTimeout> customTimeoutList;

    CustomTimeoutList() { customTimeoutList.reserve(2); }
    // Ignored unless the reason is one of the six and the time is above 0. Several of one reason may run.
    void setCustomTimeout(float seconds, CustomTimeout::Reason reason);
    void clearCustomTimeout(CustomTimeout::Reason reason);
    // Every time-out loses the elapsed time; those at or below 0 go. true when any went.
    bool checkForTimeouts(float elapsedSeconds);
    // Every running time-out of the reason starts again from its full time.
    void restartCustomTimeout(CustomTimeout::Reason reason);
    void Clear() { customTimeoutList.clear(); }
};
