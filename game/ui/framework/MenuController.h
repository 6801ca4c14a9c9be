#pragma once
// The menu hub: lives in the menu scene and survives the loads that follow (one for the whole
// application); shows and hides the menu and its button rows.

#include "engine/loop/Routine.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"
#include "game/frame/PersistentSingleton.h"

namespace engine {
class GameObject;
class Transform;
}

class MenuController : public PersistentSingleton<MenuController> {
public:
    // The effects layer that stays across scenes (flying koins, notification icons).
    engine::Ref<engine::GameObject> menuEffects;

    bool menuShown = false;
    bool menuButtonsShown = true;
    bool resourceButtonsShown = true;

    // Time scale 1, the darkening camera looked up once; with true the game enters the menu state
    // and a finished run opens the end-score panel.
    void ShowMenu(bool enable);
    // One more run: RunCount + 1.
    void IncreaseRunCount();
    // MenuCanvas_game_characters hides the menu buttons, MenuCanvas_nodestroy shows the menu and
    // resource buttons; other panels change nothing.
    void ChangeButtonLayout(Gval::GUIPANEL panel);
    // Refreshes the koin counter (increased: the counter shows a rise).
    void UpdateCurrency_UI(int value, bool increased);
    int shownKoins = 0;

    // Takes the start-up's game logo onto the effects layer and fades it out; when it has gone the
    // home targets may show again.
    void takeHoldOfLoadingSceneLogo(engine::GameObject* logo);
    engine::Routine fadeOutLogo(engine::Ref<engine::GameObject> logo);

    // An icon made from the template on the effects layer, where the start object is seen on the
    // screen, flying to the end element; null without a template.
    engine::GameObject* instantiateNotificationItem_GamePlay_Diamonds(const engine::GameObject* item,
                                                                      const engine::GameObject* start,
                                                                      engine::Transform* end);

    // Removes the flying items and notices of the effects layer.
    void clearMenuEffects();

    // The panels the next home view opens, in two places: a panel goes first when the first place
    // is empty or holds it already, else second (replacing what was there).
    Gval::GUIPANEL homeViewPanelQueue[2] = {Gval::GUIPANEL::None, Gval::GUIPANEL::None};
    void OpenThisGUIPanelNextTimePlayerGoesToHomeView(Gval::GUIPANEL panel);
};
