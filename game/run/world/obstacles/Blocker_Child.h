#pragma once
// A collider part of an obstacle (tagged "bc"): touching it smashes the obstacle it belongs to.
// Its extents stand in for the obstacle's when the part is hit.

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class Blocker;

class Blocker_Child : public engine::Behaviour {
public:
    engine::Ref<Blocker> parentBlockerScript;
    engine::Vector3 blockerChildExtents;  // half the size of the part's box, taken when created

    void awake() override;
};
