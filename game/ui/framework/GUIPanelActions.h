#pragma once
// The menu's panel toolbox.

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/frame/Gval.h"

namespace engine {
class GameObject;
class Image;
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

    // Builds the highscore list ("friends" or "global") from the highscore cache into gridLayout:
    // the player's own row at its place, league headers in the global list, the medal of the
    // player's league on Image_Medal; says what it showed.
    static Gval::HIGHSCOREEVENTS FillHighScoresData(engine::ScrollRect* scrollRect, engine::Transform* gridLayout,
                                                    const std::string& arg, engine::GameObject* buttonFriend,
                                                    engine::GameObject* buttonGlobal,
                                                    Gval::HIGHSCOREEVENTS highscoreEvent, engine::GameObject* Image_Medal);
    // The player's own row from the row template, moved adjustSiblingIndex places up.
    static void setPlayerRecordData(engine::Transform* gridLayout, const std::shared_ptr<engine::GameObject>& row,
                                    int rank, int adjustSiblingIndex = 0);
    // The medal picture of league 0 (bamboo) to 3 (gold); other values leave the picture.
    static void SetCorrectGlobalListMedal(engine::Image* medalImage, int league);
    // The authored login bonus of league 0 to 3; 0 otherwise.
    static int GetLeagueBonus(int league);
    // A list reply arrived: every open panel is told "highscores_data_received".
    static void highscoresReceivedFromServer();
    // After 0.1 s, when the scroll view still exists, sets its vertical normalised position.
    static void SetVerticalScrollrectPosition(engine::ScrollRect* scrollRect, float value);
    // Readies a boss for the menu's showroom: its body turned and scaled down for the view, the
    // fight's components and effects removed, the wheels stopped, and the model lifted into place.
    static void StripScriptsAndComponents_Boss(engine::Transform* inst);
    // Shows the Facebook button or the loading picture for a fill result; None changes nothing.
    static void highScoresFillResult(Gval::HIGHSCOREEVENTS highScoreEvent, engine::GameObject* ButtonFacebook,
                                     engine::GameObject* Image_Loading_Holder);
};
