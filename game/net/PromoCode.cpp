/*
 * Turns a rewards text into a list of typed rewards. The text is split at commas and each piece at
 * the equals sign, then RewardValue::parse takes or refuses the pair; a refused piece does not
 * stop the ones after it.
 */
#include "game/net/PromoCode.h"

#include <charconv>
#include <cmath>

namespace Network {

namespace {

// Empty parts are dropped: ",a,,b" split at commas gives "a" and "b", and "coins==5" split at '='
// still gives a name and an amount.
std::vector<std::string> splitNonEmpty(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c != at) {
            part.push_back(c);
            continue;
        }
        if (!part.empty()) parts.push_back(part);
        part.clear();
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

}  // namespace

bool PromoCode::RewardValue::parse(const std::string& name, const std::string& amount) {
    double value = 0;
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), value);
    // The whole amount must be used up, so "5x" is refused. from_chars does read "inf" and "nan",
    // hence the separate finite test.
    if (error != std::errc() || end != amount.data() + amount.size() || !std::isfinite(value)) return false;
    RewardType type = RewardType::None;
    if (name == "coins") type = RewardType::Coins;
    else if (name == "diamonds") type = RewardType::Diamonds;
    else if (name == "setProgress") type = RewardType::SetProgress;
    else if (name == "resetProgress") type = RewardType::ResetProgress;
    else return false;
    // Members are set only after both tests, so a refusal leaves the object as it was.
    rewardType = type;
    rewardValue = value;
    isDestructive = type == RewardType::SetProgress || type == RewardType::ResetProgress;
    return true;
}

PromoCode PromoCode::parsePromoCodeRewards(const std::string& rewards, std::int32_t claimsAvailable) {
    PromoCode code;
    code.claimsAvailable = claimsAvailable;
    for (const std::string& piece : splitNonEmpty(rewards, ',')) {
        const auto parts = splitNonEmpty(piece, '=');
        RewardValue reward;
        if (parts.size() != 2 || !reward.parse(parts[0], parts[1])) continue;
        code.containsDestructiveRewards = code.containsDestructiveRewards || reward.isDestructive;
        code.listRewards.push_back(reward);
    }
    return code;
}

}  // namespace Network
