#pragma once
// Marks the object that holds a boost; it has no fields and does nothing.

#include "engine/scene/Behaviour.h"

class Boost_Holder : public engine::Behaviour {};
