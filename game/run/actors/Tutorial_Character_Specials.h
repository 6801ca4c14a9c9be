#pragma once
// The tutorial guide's idle flourish: its "air" animation now and then, 3 to 8 s apart.

#include "engine/scene/Behaviour.h"

class Tutorial_Character_Specials : public engine::Behaviour {
public:
    float timer = 1.5f;  // unscaled seconds to the next flourish
    void update() override;
};
