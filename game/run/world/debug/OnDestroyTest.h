#pragma once
// A test aid for authors: writes a debug line naming its object when the object is destroyed.

#include "engine/scene/Behaviour.h"

class OnDestroyTest : public engine::Behaviour {
public:
    void onDestroy() override;
};
