#pragma once
// A marker component of the menu templates; it has no behaviour of its own.

#include "engine/scene/Behaviour.h"

class Ability_Randomizer_GridLayout : public engine::Behaviour {};
