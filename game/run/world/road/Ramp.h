#pragma once
// A ramp that leads onto a raised block: while the vehicle stands on the ramp, touching the block
// is driving onto it, not a hit.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

class Ramp : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> highgroundObject;
};
