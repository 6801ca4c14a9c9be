#pragma once
// An invisible press area: a canvas graphic that takes presses over its rectangle and draws
// nothing (it has no mesh or material of its own to build).

#include "engine/ui/Graphic.h"

class CanvasRaycastTarget : public engine::Graphic {};
