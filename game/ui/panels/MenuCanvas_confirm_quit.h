#pragma once
// The quit question (panel 28), opened by the back key in the menu: "yes" quits the game, "no"
// closes the question. It stands alone: the other dialogs close when it shows.

#include <string>

#include "game/ui/framework/GUIPanelBase.h"

class MenuCanvas_confirm_quit : public GUIPanelBase {
public:
    void init() override;
    void show() override;
    void updateUI(const std::string& arg) override;
};
