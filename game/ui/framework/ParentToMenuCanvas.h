#pragma once
// On an object inside a template that belongs to another panel: when created it moves under the
// first child of that open panel, keeping its local placement.

#include "engine/scene/Behaviour.h"
#include "game/base/Gval.h"

class ParentToMenuCanvas : public engine::Behaviour {
public:
    Gval::GUIPANEL panelTypeToSetAsChild = Gval::GUIPANEL::None;
    void awake() override;
};
