#pragma once
// The base of every acting character: the vehicle, its rider, the buddy and the hunters.

#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"

namespace engine {
class GameObject;
}
class CharacterData;

class CharacterBase : public engine::Behaviour {
public:
    float health = 1;                                          // above 0 while alive
    engine::Ref<engine::GameObject> myTransform;               // the character's own object
    std::shared_ptr<CharacterData> myData;                     // its record
    Gval::MovementMode moveMode = Gval::MovementMode::Nothing;  // the movement bits in use
    float characterRadious = 0;                                // the character's radius on the ground

    void awake() override;
    // True when any bit of the flag is set in moveMode.
    bool moveFlagCheck(Gval::MovementMode flag) const;
};
