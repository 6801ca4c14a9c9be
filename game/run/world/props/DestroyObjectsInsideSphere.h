#pragma once
// A clearing sphere: on its first frame, and whenever asked, it removes every blocker whose
// collider lies within its radius, silently (no effect, sound or count).

#include "engine/scene/Behaviour.h"

class DestroyObjectsInsideSphere : public engine::Behaviour {
public:
    int layerMask = 0;
    float radious = 0;

    void start() override;
    void DestroyObjects();
};
