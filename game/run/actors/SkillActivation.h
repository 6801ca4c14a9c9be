#pragma once
// One use of a skill: the skill, the boost, item or totem it came from, the object that shows it
// and the time it has left. Shared by its starter, the routine that runs it and the vehicle's
// list of running items.

#include <memory>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class CharacterData;
class ItemAsset;
class ObjectGlobalInfo;
class SkillAsset;

class SkillActivation {
public:
    // currentDuration starts at the skill's duration (0 without a skill).
    SkillActivation(std::shared_ptr<SkillAsset> skill, std::shared_ptr<ItemAsset> item);

    std::shared_ptr<SkillAsset> skillAsset;
    std::shared_ptr<ItemAsset> itemAsset;
    std::shared_ptr<CharacterData> characterData;
    engine::Ref<engine::GameObject> instance;  // the boost object, item model or buddy; none for totems
    engine::Ref<ObjectGlobalInfo> target;
    float currentDuration = 0;                 // counted down by routines, spent by item queries
};
