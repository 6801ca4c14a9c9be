#pragma once
// The menu's panel toolbox.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class GUIPanelActions : public engine::Behaviour {
public:
    // None before the menu scene has loaded.
    static inline engine::Ref<GUIPanelActions> instance;

    void awake() override;
    void onDestroy() override;

    // The league of a score: 3 gold, 2 silver, 1 bronze, 0 below (every divider strictly passed).
    static int ReturnLeague(int score);
};
