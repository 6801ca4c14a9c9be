/*
 * Shows one of two configured bonus amounts and puts the same number on the claim button, so the
 * text and the button cannot differ. init and later refreshes ask for the daily form. A direct
 * call to SetValuesAndDescriptions with another bonus type fills the first-login form and sets a
 * flag that turns away further calls. Closing the dialog has the panels refresh their data.
 */
#include "game/ui/panels/MenuCanvas_firsttimeloginbonus.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/base/GeneralConfigsAsset.h"
#include "game/base/ResLoad.h"
#include "game/progression/PlayerProgress.h"
#include "game/ui/framework/ClaimAmount.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/framework/MouseDownMethodCall.h"

void MenuCanvas_firsttimeloginbonus::init() { updateUI("com_upd_call"); }

void MenuCanvas_firsttimeloginbonus::updateUI(const std::string&) {
    SetValuesAndDescriptions(Gval::BONUSTYPES::DAILYLOGINBONUS);
}

void MenuCanvas_firsttimeloginbonus::showBonus(int koins) {
    if (Text_bonusvalue) Text_bonusvalue->setText(std::to_string(koins));
    if (MouseDownMethodCall* button = Button_claim_reward.get()) {
        auto* amount = button->gameObject()->getComponent<ClaimAmount>();
        // Added on first use and found again afterwards, so repeated refreshes reuse one
        // component.
        if (!amount) amount = button->gameObject()->addComponent<ClaimAmount>();
        amount->set(koins);
    }
}

void MenuCanvas_firsttimeloginbonus::SetValuesAndDescriptions(Gval::BONUSTYPES bonusType) {
    // Once set, the flag stops a repeated first-login call too, not just daily refreshes.
    if (PreventFurtherValuesUpdate) return;
    const GeneralConfigsAsset* g = ResLoad::instance ? ResLoad::instance->generalConfigsAsset.get() : nullptr;
    // Leaving here keeps the flag open, so a later call can still fill the dialog.
    if (!g) return;
    if (bonusType == Gval::BONUSTYPES::DAILYLOGINBONUS) {
        showBonus(g->DailyLoginBonus);
        return;
    }
    // The daily form returns before this and keeps the argument the button already has.
    if (Button_claim_reward) Button_claim_reward->arg1 = "bonus_firstlogin";
    showBonus(g->FirstTimeLoginBonus);
    if (Text_welcome) Text_welcome->setText("EVERY DAY YOU GET FREE BONUS!");
    if (Text_loginbonus) Text_loginbonus->setText("NEW PLAYER LOGIN BONUS!");
    PreventFurtherValuesUpdate = true;
    const UserData* ud = PlayerProgress::currentUserData();
    if (MenuController* hub = MenuController::instance.get(); hub && ud)
        hub->UpdateCurrency_UI(ud->getInt(UserData::IntValues::Currency), true);
}

void MenuCanvas_firsttimeloginbonus::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_firsttimeloginbonus) {
    using P = MenuCanvas_firsttimeloginbonus;
    t.base<GUIPanelBase>();
    t.field("KoinHolder", &P::KoinHolder);
    t.field("Text_welcome", &P::Text_welcome);
    t.field("Button_claim_reward", &P::Button_claim_reward);
    t.field("Text_bonusvalue", &P::Text_bonusvalue);
    t.field("Text_loginbonus", &P::Text_loginbonus);
    t.field("PreventFurtherValuesUpdate", &P::PreventFurtherValuesUpdate);
}
