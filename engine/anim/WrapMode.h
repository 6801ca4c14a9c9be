#pragma once
// How a curve or a legacy clip behaves outside its time range. The numbers are fixed (content
// stores them); Once and Clamp are the same mode.

#include "engine/core/EnumNames.h"

namespace engine {

ENGINE_ENUM(WrapMode, int, Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8);

} // namespace engine
