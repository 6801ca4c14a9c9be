#pragma once
// The extra upgrade part a rewarded ad buys on a reward panel: offered while a vehicle's part is
// presented (and its level-up is not yet in reach), taken once. An ad paid out with no offer shown
// (an item or koin reward, a second payout) finds nothing to take.

#include <memory>

class CharacterData;

class ExtraPartOffer {
public:
    // The offer is shown for this vehicle; none withdraws it.
    void offer(std::shared_ptr<CharacterData> vehicle) { vehicle_ = std::move(vehicle); }
    void withdraw() { vehicle_.reset(); }
    bool shown() const { return vehicle_ != nullptr; }
    // The vehicle the extra part goes to, once; null when no offer is shown.
    std::shared_ptr<CharacterData> take() { return std::move(vehicle_); }

private:
    std::shared_ptr<CharacterData> vehicle_;
};
