#pragma once
// A tutorial's pointing arrow: shown, with its animator trigger fired, when the tutorial zone
// that owns it is entered.

#include <string>

#include "engine/scene/Behaviour.h"

class EnableIndicationArrowObject : public engine::Behaviour {
public:
    std::string IndicationArrowAnimatorTrigger;

    void EnableIndication();
};
