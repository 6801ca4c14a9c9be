#pragma once
// The base of every acting character: the vehicle, its rider, the buddy and the hunters.

#include "engine/scene/Behaviour.h"

class CharacterBase : public engine::Behaviour {
public:
    float characterRadious = 0;  // the character's radius on the ground
};
