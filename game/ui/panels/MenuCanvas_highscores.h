#pragma once
// The highscore panel (19): the global or the friends list, the one last chosen by its tabs.

#include <string>

#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}

class Highscores;

class MenuCanvas_highscores : public GUIPanelBase {
public:
    // The game's highscore lists, if any.
    static Highscores* lists();

    engine::Ref<engine::Transform> grid_selection;
    engine::Ref<engine::ScrollRect> ScrollRect_records;
    engine::Ref<engine::GameObject> ButtonFacebook, Image_Loading_Holder, Button_scores_friend, Button_score_global,
        Image_Medal;
    bool facebookCallback = false;

    void start() override;
    void show() override;
    void updateUI(const std::string& arg) override;
    void closing() override;
    void destroyed() override;

    // Fills the list that the menu's highscore choice names.
    void fill(Gval::HIGHSCOREEVENTS event);
    // Fills the given list, as the tabs do.
    void fill(const std::string& list, Gval::HIGHSCOREEVENTS event, bool withTabs);
};
