#pragma once
// An invisible press area: takes presses over its rectangle and draws nothing.

#include "engine/ui/Graphic.h"

namespace engine {

class EmptyGraphic : public Graphic {};

} // namespace engine
