#pragma once
// Marks an object with the generic obstacle kind it stands for; nothing happens at run time.

#include "engine/scene/Behaviour.h"
#include "game/base/Gval.h"

class Blocker_General : public engine::Behaviour {
public:
    Gval::BLOCKERTYPE blockerGeneralType = Gval::BLOCKERTYPE::None;
};
