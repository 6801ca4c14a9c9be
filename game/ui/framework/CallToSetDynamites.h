#pragma once
// An animation event of the weekly reward panel's treasure: forwards to the panel, which places
// the dynamites.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class GUIPanelBase;

class CallToSetDynamites : public engine::Behaviour {
public:
    engine::Ref<GUIPanelBase> MenuCanvas_rewardScript;  // the weekly reward panel

    void AnimationEventCallSetDynamites();
};
