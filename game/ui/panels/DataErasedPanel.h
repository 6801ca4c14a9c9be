#pragma once
// The privacy canvas's last view after the player's data was erased: the player can only quit,
// with its button or the back key.

#include "engine/scene/Behaviour.h"

class DataErasedPanel : public engine::Behaviour {
public:
    void update() override;
    void QuitGame();
};
