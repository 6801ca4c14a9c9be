#pragma once
// The in-run pause (panel 16), opened by the HUD's pause button and by the back key in a run: it
// stops time while it is open and gives it back as it found it when it closes. Its buttons resume
// the run or leave it for the menu.

#include <string>

#include "game/ui/framework/GUIPanelBase.h"

class MenuCanvas_pause : public GUIPanelBase {
public:
    // the time scale the pause replaced
    float currentTimeScale = 1;

    void init() override;
    void updateUI(const std::string& arg) override;
    void update() override;

protected:
    void closing() override;

private:
    int openedFrame_ = -1;  // the back key that opened the pause does not also close it
};
