#include "game/progression/RewardClaimData.h"

#include "engine/scene/TypeRegistry.h"

// The reward is set by the code that makes the claim; only its source is authored.
ENGINE_REGISTER(RewardClaimData) {
    t.base<engine::Behaviour>();
    t.field("reward_arg", &RewardClaimData::reward_arg);
}
