#pragma once
// A marker on objects that one phone platform leaves out; on this platform it does nothing.

#include "engine/scene/Behaviour.h"

class RemoveObjectIfiOS : public engine::Behaviour {};
