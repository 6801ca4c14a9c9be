#pragma once
// The home view: the map of themes and the big start button. When it refreshes it opens the panel
// waiting in the hub's home-view queue and moves the queue on.

#include <string>

#include "game/ui/framework/GUIPanelBase.h"

class MenuCanvas_game_targets : public GUIPanelBase {
public:
    // The menu stage switches to the home view.
    void show() override;
    // "com_upd_missions" and "com_upd_call": the queued panel opens.
    void updateUI(const std::string& arg) override;

private:
    void openQueuedPanel();
};
