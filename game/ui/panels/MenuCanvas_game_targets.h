#pragma once
// The home view: the map of themes and the big start button. Each time it is shown or refreshed it
// sets the map icons (locks, fear meters, boss and treasure markers, the enlarged selected theme,
// the weekly-hunt marker and the burst over a newly opened theme), the rider's comment, the menu
// badges for unclaimed rewards and the first mystery-box tutorial, then opens the panel waiting in
// the hub's home-view queue.

#include <string>

#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
}

class MenuCanvas_game_targets : public GUIPanelBase {
public:
    // the first request to show the comment bubble is swallowed
    bool PreventBubbleShowOnStart = true;
    // the rider's comment: child 0 carries the text; its animator has "show" and "close"
    engine::Ref<engine::GameObject> Icon_speak_bubble;

    // Refreshes the view, then forwards the legacy achievements.
    void show() override;
    // "sel_the", "com_upd_call", "com_upd_missions", "com_upd_adwatch": the whole refresh; any
    // other word only closes the comment bubble.
    void updateUI(const std::string& arg) override;

    void SetMapIcons(bool show);
    void SetLockStatusOfWorldIcons();
    void SetTreasureAndBossAvailableIconsOnMapIcons();
    void ShowBubble(Gval::THEME theme);
    void CloseBubbleImmediately();
    void CheckUnclaimedEventsAndSetNotifications();
    void CheckLegacyAchievementData();

    // The colour of a locked theme's icon.
    static constexpr float LockedShade = 0.15f;

protected:
    void closing() override;

private:
    // The first mystery-box tutorial; true when it took the update.
    bool firstMysteryBoxTutorial();
    void setWeeklyHuntMarker();
    void setNewThemeBurst();
};
