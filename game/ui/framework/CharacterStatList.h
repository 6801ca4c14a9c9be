#pragma once
// The stat list of a vehicle or rider card, opened over a selection list; one at a time.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class CharacterStatList : public engine::Behaviour {
public:
    static inline engine::Ref<CharacterStatList> instance;

    void awake() override;
    void onDestroy() override;
};
