#pragma once
// An editor marker: a circle of radius `radius` in drawColor around the object, for the editor's
// scene view only. The engine has no editor and no debug drawing, so the marker draws nothing.

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class CircleGizmo : public engine::Behaviour {
public:
    engine::Color drawColor = engine::Color::white();
    float radius = 0;

    // The editor's scene-view drawing: nothing to draw into here.
    void onDrawGizmos() {}
};
