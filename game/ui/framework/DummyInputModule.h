#pragma once
// The input module of the game's event system: the touch handler sends its pointer events
// through it.

#include "engine/scene/Behaviour.h"

class DummyInputModule : public engine::Behaviour {};
