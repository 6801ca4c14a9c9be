#pragma once
// The root component of a menu panel template.

#include "engine/scene/Behaviour.h"
#include "game/frame/Gval.h"

class GUIPanelBase : public engine::Behaviour {
public:
    Gval::GUIPANEL panelType = Gval::GUIPANEL::None;
};
