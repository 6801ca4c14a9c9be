#pragma once
// An editor marker: a circle of radius `radius` in drawColor around the object, drawn on the
// authoring view's drawing channel (nothing renders that channel in the game).

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class CircleGizmo : public engine::Behaviour {
public:
    engine::Color drawColor = engine::Color::white();
    float radius = 0;

    // The authoring view's draw: eight segments around the object's position.
    void onDrawGizmos();
};
