/*
 * Shows a highscore list in the panel and refills it when new data arrives. Opening the panel and
 * the message "highscores_data_received" take the list name from the hub and then go through the
 * three-argument fill, which is also open to callers that name a list themselves. That fill passes
 * the widgets to GUIPanelActions and hands the result on to the Facebook button and the loading
 * holder. The friends list is requested when the panel starts, and that request is cancelled when
 * it closes.
 */
#include "game/ui/panels/MenuCanvas_highscores.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/AppState.h"
#include "game/playerdata/UserData.h"
#include "game/services/Highscores.h"
#include "game/ui/framework/GUIPanelActions.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"

namespace {

using Panel = Gval::GUIPANEL;

}  // namespace

Highscores* MenuCanvas_highscores::lists() {
    return AppState::highscores();
}

void MenuCanvas_highscores::start() {
    UserData* ud = AppState::userData();
    // Only the value 1 counts as allowed. With any other value, or without user data, no friends
    // list is requested and the friends tab is hidden.
    if (ud && ud->getInt(UserData::IntValues::FacebookLoginAllowed) == 1) {
        if (Highscores* scores = lists()) scores->updateFriendHighscores();
    } else if (Button_scores_friend) {
        Button_scores_friend->setActive(false);
    }
}

void MenuCanvas_highscores::show() {
    GUIPanels::closeAllDialogPanels(panelType);
    if (MenuController* hub = MenuController::instance.get())
        for (Panel p : {Panel::MenuCanvas_game_targets, Panel::MenuCanvas_gatcha, Panel::MenuCanvas_vehicles,
                        Panel::MenuCanvas_characters})
            hub->ChangeButtonLayoutPressButtons(p, false);
    updateUI("highscores");
    // This panel's own updateUI ignores "com_upd_call", so the broadcast does not fill the list a
    // second time.
    GUIPanels::updateAllPanelsData("com_upd_call");
}

void MenuCanvas_highscores::updateUI(const std::string& arg) {
    if (arg == "highscores") fill(Gval::HIGHSCOREEVENTS::None);
    else if (arg == "highscores_data_received") fill(Gval::HIGHSCOREEVENTS::Data_Loaded_But_No_Records_Checked);
}

void MenuCanvas_highscores::fill(Gval::HIGHSCOREEVENTS event) {
    MenuController* hub = MenuController::instance.get();
    // The choice is read from the hub on each fill, so a refill after new data keeps the tab last
    // chosen. Without a hub the global list is shown.
    fill(hub ? hub->currentHighScorePanelSetting : std::string("global"), event, true);
}

void MenuCanvas_highscores::fill(const std::string& list, Gval::HIGHSCOREEVENTS event, bool withTabs) {
    const Gval::HIGHSCOREEVENTS result = GUIPanelActions::FillHighScoresData(
        ScrollRect_records.get(), grid_selection.get(), list, withTabs ? Button_scores_friend.get() : nullptr,
        withTabs ? Button_score_global.get() : nullptr, event, Image_Medal.get());
    // The result of the fill, not the event passed in, decides what becomes of the Facebook button
    // and the loading holder.
    GUIPanelActions::highScoresFillResult(result, ButtonFacebook.get(), Image_Loading_Holder.get());
}

void MenuCanvas_highscores::closing() {
    if (Highscores* scores = lists()) scores->cancelUpdateFriendHighscores();
}

void MenuCanvas_highscores::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_highscores) {
    t.base<GUIPanelBase>();
    t.field("grid_selection", &MenuCanvas_highscores::grid_selection);
    t.field("ScrollRect_records", &MenuCanvas_highscores::ScrollRect_records);
    t.field("ButtonFacebook", &MenuCanvas_highscores::ButtonFacebook);
    t.field("Image_Loading_Holder", &MenuCanvas_highscores::Image_Loading_Holder);
    t.field("Button_scores_friend", &MenuCanvas_highscores::Button_scores_friend);
    t.field("Button_score_global", &MenuCanvas_highscores::Button_score_global);
    t.field("Image_Medal", &MenuCanvas_highscores::Image_Medal);
    t.field("facebookCallback", &MenuCanvas_highscores::facebookCallback);
}
