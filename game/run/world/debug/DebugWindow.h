#pragma once
// A marker for the developers' debug window object; the game gives it nothing to do.

#include "engine/scene/Behaviour.h"

class DebugWindow : public engine::Behaviour {};
