#include "game/ui/framework/GUIPanelActions.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/frame/Main.h"

// The menu hub's object survives scene loads and a second copy of it (the menu scene loaded again)
// goes away at once: the first one stays the instance.
void GUIPanelActions::awake() {
    if (!instance) instance = this;
}

void GUIPanelActions::onDestroy() {
    if (instance.get() == this) instance.reset();
}

int GUIPanelActions::ReturnLeague(int score) {
    Main::PlayStateValues defaults;
    const Main::PlayStateValues& v =
        Main::instance && Main::instance->PlayStateValuesInfo ? *Main::instance->PlayStateValuesInfo : defaults;
    if (score > v.LeagueDividerGOLD) return 3;
    if (score > v.LeagueDividerSILVER) return 2;
    if (score > v.LeagueDividerBRONZE) return 1;
    return 0;
}

void GUIPanelActions::InstantiateLetterToGridLayout(const std::string& letter, bool completedLetter,
                                                    const engine::GameObject* cellTemplate, engine::Transform* grid) {
    if (!cellTemplate || !grid) return;
    engine::GameObject* cell = engine::instantiate(cellTemplate, engine::Vector3(), engine::Quaternion::identity(), grid);
    if (auto* text = cell->getComponent<engine::Text>()) text->setText(letter);
    if (!cell->transform()->children().empty()) {
        engine::GameObject* copy = cell->transform()->children()[0]->gameObject();
        if (!completedLetter) {
            engine::destroy(copy);
        } else if (auto* text = copy->getComponent<engine::Text>()) {
            text->setText(letter);
        }
    }
    cell->setActive(true);
}

Gval::HIGHSCOREEVENTS GUIPanelActions::FillHighScoresData(engine::ScrollRect*, engine::Transform*,
                                                          const std::string& arg, engine::GameObject*,
                                                          engine::GameObject*, Gval::HIGHSCOREEVENTS,
                                                          engine::GameObject*) {
    return arg == "friends" ? Gval::HIGHSCOREEVENTS::No_Data_HighScoreList_Friends
                            : Gval::HIGHSCOREEVENTS::No_Data_HighScoreList_Global;
}

void GUIPanelActions::highScoresFillResult(Gval::HIGHSCOREEVENTS highScoreEvent, engine::GameObject* ButtonFacebook,
                                           engine::GameObject* Image_Loading_Holder) {
    using E = Gval::HIGHSCOREEVENTS;
    bool facebook = false, loading = false;
    switch (highScoreEvent) {
    case E::None:
        return;
    case E::Not_connected_to_facebook:
        facebook = true;
        break;
    case E::No_Data_HighScoreList_Global:
    case E::No_Data_HighScoreList_Friends:
        loading = true;
        break;
    default:
        break;
    }
    if (ButtonFacebook) ButtonFacebook->setActive(facebook);
    if (Image_Loading_Holder) Image_Loading_Holder->setActive(loading);
}

ENGINE_REGISTER(GUIPanelActions) {
    t.base<engine::Behaviour>();
}
