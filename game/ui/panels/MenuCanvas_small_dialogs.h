#pragma once
// The small dialogs: the lost-connection notice, the tutorial's pause before the game goes on, the
// update notice, the start panel and the developers' test panel.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Transform;
}

// Made straight from its template while the connection is lost (panel 24). It cannot be
// dismissed; its try-again button only lights for a moment after each touch, as reconnecting
// happens by itself.
class MenuCanvas_no_network_connection : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::Image> Button_try_again;
    std::shared_ptr<engine::Sprite> pressedSprite, disabledSprite;  // authored: the button's two looks
    float pressedSpriteActive = 0.25f;

    void start() override;
    void init() override;
    void update() override;
};

// Shown at the end of the in-run tutorial (panel 45): the game stands still while it is open.
class MenuCanvas_continuetutorial : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::GameObject> Image_FearMeter;
    float currentTimeScale = 1;

    void init() override;

protected:
    void closing() override;
};

// Made straight from its template when the server asks for a newer game (panel 27).
class MenuCanvas_update_sw_or_server : public GUIPanelBase {
public:
    void start() override;
    void init() override;
};

// The start panel (6); nothing in the game opens it.
class MenuCanvas_start_menu : public GUIPanelBase {
public:
    engine::Ref<engine::Transform> grid_selection;
    void init() override;
    void checkFriendsTakenForARide() {}
};

// The developers' test panel (1); nothing in the game opens it.
class MenuCanvas_TEST : public GUIPanelBase {
public:
    void init() override;
};
