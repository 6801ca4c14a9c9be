#include "game/ui/panels/MenuCanvas_snap_shot.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/base/AppState.h"
#include "game/progression/GamePlayData.h"
#include "game/progression/PlayerProgress.h"
#include "game/progression/TaskHandler.h"

void MenuCanvas_snap_shot::init() {
    // the overlay is up only while a crash picture is taken: its logo goes on the picture
    if (engine::GameObject* logo = Image_logo.get()) logo->setActive(true);
    const GamePlayData* run = AppState::run();
    PlayerProgress* progress = PlayerProgress::current();
    const Gval::THEME theme = progress ? progress->GetSelectedTheme() : Gval::THEME::NONE;
    if (run)
        if (engine::Text* number = Text_Score_Number.get()) number->setText(std::to_string(run->score));
    // a mine run has no score of its own to show unless it set a record
    if (run && !run->new_highscore && theme == Gval::THEME::MINE) {
        if (engine::Text* number = Text_Score_Number.get()) number->gameObject()->setActive(false);
        if (engine::Text* header = Text_HighScore.get()) header->gameObject()->setActive(false);
    }
    // a picture in the day's reward theme is one step of the daily theme event
    if (TaskHandler* tasks = TaskHandler::instance.get(); tasks && theme != Gval::THEME::NONE && tasks->DailyRewardTheme == theme)
        tasks->tryUpdateEventProgress(Gval::TaskType::DAILYTHEME, Gval::GLOBALTYPE::None, 1, -1);
}

void MenuCanvas_snap_shot::closing() {
    if (engine::GameObject* logo = Image_logo.get()) engine::destroy(logo);
}

ENGINE_REGISTER(MenuCanvas_snap_shot) {
    t.base<GUIPanelBase>();
    t.field("Text_HighScore", &MenuCanvas_snap_shot::Text_HighScore);
    t.field("Text_Score_Number", &MenuCanvas_snap_shot::Text_Score_Number);
    t.field("Image_logo", &MenuCanvas_snap_shot::Image_logo);
}
