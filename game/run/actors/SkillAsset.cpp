/*
 * Registers the skill's duration and effect radius with the type registry under their field names.
 */
#include "game/run/actors/SkillAsset.h"

#include "engine/scene/TypeRegistry.h"

ENGINE_REGISTER(SkillAsset) {
    t.base<engine::Asset>();
    t.field("duration", &SkillAsset::duration);
    t.field("effectRadius", &SkillAsset::effectRadius);
}
