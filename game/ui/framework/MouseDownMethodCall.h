#pragma once
// A button behaviour that calls a named method of a named component when pressed; the arguments
// it passes are set by the code that shows the button.

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/frame/Loc.h"

class MouseDownMethodCall : public engine::Behaviour {
public:
    std::string arg1;                  // text argument of the called method
    Loc::ID arg2 = Loc::ID::loc_none;  // id argument of the called method
};
