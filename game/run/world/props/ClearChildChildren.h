#pragma once
// A marker some authored holders carry; the game gives it nothing to do.

#include "engine/scene/Behaviour.h"

class ClearChildChildren : public engine::Behaviour {};
