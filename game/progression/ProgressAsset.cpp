/*
 * Registers two types by field name: a step with its tasks, theme flow and reward, and the asset
 * that holds the steps.
 */
#include "game/progression/ProgressAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER_AS(ProgressAsset::ProgressTargetsAndRewards, "ProgressAsset::ProgressTargetsAndRewards") {
    using P = ProgressAsset::ProgressTargetsAndRewards;
    t.field("tasks", &P::tasks);
    t.field("themeFlow", &P::themeFlow);
    t.field("reward", &P::reward);
}

ENGINE_REGISTER(ProgressAsset) {
    t.base<engine::Asset>();
    t.field("progressTargets", &ProgressAsset::progressTargets);
}
