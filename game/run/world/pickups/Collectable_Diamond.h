#pragma once
// A diamond placed by the chunk: any touch pays one gacha draw's worth of koins into the run and
// counts the diamond; its icon flies to the HUD's koin counter.

#include "engine/scene/Behaviour.h"

class Collectable_Diamond : public engine::Behaviour {
public:
    void onTriggerEnter(engine::Collider* other) override;
};
