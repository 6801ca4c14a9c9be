#pragma once
// The rewards of a claimed promo code, read from the server's rewards text
// ("coins=100,diamonds=5,setProgress=3").

#include <cstdint>
#include <string>
#include <vector>

namespace Network {

class PromoCode {
public:
    class RewardValue {
    public:
        enum class RewardType : std::int32_t { None = 0, Coins = 1, Diamonds = 2, SetProgress = 3, ResetProgress = 4 };
        RewardType rewardType = RewardType::None;
        double rewardValue = 0;
        bool isDestructive = false;
        // Takes a known reward name with a decimal amount; false (nothing set) otherwise.
        bool parse(const std::string& name, const std::string& amount);
    };

    std::vector<RewardValue> listRewards;
    std::int32_t claimsAvailable = 0;
    bool containsDestructiveRewards = false;

    // The accepted rewards in text order; pieces that are not name=amount, unknown names and
    // amounts that are not numbers are skipped.
    static PromoCode parsePromoCodeRewards(const std::string& rewards, std::int32_t claimsAvailable);
};

}  // namespace Network
