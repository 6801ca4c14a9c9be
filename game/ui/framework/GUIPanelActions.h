#pragma once
// The menu's panel toolbox.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}

class GUIPanelActions : public engine::Behaviour {
public:
    // None before the menu scene has loaded.
    static inline engine::Ref<GUIPanelActions> instance;

    void awake() override;
    void onDestroy() override;

    // The league of a score: 3 gold, 2 silver, 1 bronze, 0 below (every divider strictly passed).
    static int ReturnLeague(int score);
    // One letter cell in the grid: the template's copy shows the letter; a collected letter also
    // shows it on the cell's first child, an open one loses that child.
    static void InstantiateLetterToGridLayout(const std::string& letter, bool completedLetter,
                                              const engine::GameObject* cellTemplate, engine::Transform* grid);

    // Builds the highscore list ("friends" or "global") into gridLayout. The lists come with the
    // online client: until then nothing is filled and the answer is that the list has no data.
    static Gval::HIGHSCOREEVENTS FillHighScoresData(engine::ScrollRect* scrollRect, engine::Transform* gridLayout,
                                                    const std::string& arg, engine::GameObject* buttonFriend,
                                                    engine::GameObject* buttonGlobal,
                                                    Gval::HIGHSCOREEVENTS highscoreEvent, engine::GameObject* Image_Medal);
    // Readies a boss for the menu's showroom: its body turned and scaled down for the view, the
    // fight's components and effects removed, the wheels stopped, and the model lifted into place.
    static void StripScriptsAndComponents_Boss(engine::Transform* inst);
    // Shows the Facebook button or the loading picture for a fill result; None changes nothing.
    static void highScoresFillResult(Gval::HIGHSCOREEVENTS highScoreEvent, engine::GameObject* ButtonFacebook,
                                     engine::GameObject* Image_Loading_Holder);
};
