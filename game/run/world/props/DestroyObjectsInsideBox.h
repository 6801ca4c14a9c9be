#pragma once
// On its first frame, destroys outright every object on layerMask whose collider meets a box
// twice the size of this object's box collider, turned as this object is.

#include "engine/scene/Behaviour.h"

class DestroyObjectsInsideBox : public engine::Behaviour {
public:
    int layerMask = 0;

    void start() override;
};
