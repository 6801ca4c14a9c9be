#pragma once
// A balloon in the air of a run: a points balloon pops for balloon points, a bomb costs the
// vehicle one health when it flies into it.

#include "engine/scene/Behaviour.h"
#include "game/base/Gval.h"

namespace engine {
class Collider;
}

class Balloon : public engine::Behaviour {
public:
    Gval::BALLOONTYPES BalloonType = Gval::BALLOONTYPES::Balloon_LowPoints;
    bool PlayerHitReceivePoints = false;  // a contact pops it for points; without it only its hunter's knock-out does

    // A balloon that pops on contact faces the oncoming vehicle.
    void awake() override;
    void onTriggerEnter(engine::Collider* other) override;
};
