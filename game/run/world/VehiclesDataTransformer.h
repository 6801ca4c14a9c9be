#pragma once
// A marker some authored vehicle objects carry; the game gives it nothing to do.

#include "engine/scene/Behaviour.h"

class VehiclesDataTransformer : public engine::Behaviour {};
