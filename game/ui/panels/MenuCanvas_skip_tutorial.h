#pragma once
// The question before the tutorial is skipped (panel 39). Opened during a run it freezes the run
// while it shows and gives back the pace the run had when it closes.

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
}

class MenuCanvas_skip_tutorial : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> grid_selection;
    float currentTimeScale = 1;  // the run's time scale while the question shows

    void init() override;

protected:
    void closing() override;

private:
    bool pausedRun_ = false;
};
