#pragma once
// The login bonus dialog (panel 37): the koins a player gets for logging in, in its daily form or,
// once asked for, its first-login form, which later refreshes leave as it is. Its claim button
// sends the bonus claim; no menu button opens it.

#include <string>

#include "engine/scene/Ref.h"
#include "game/base/Gval.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class GameObject;
class Text;
}
class MouseDownMethodCall;

class MenuCanvas_firsttimeloginbonus : public GUIPanelBase {
public:
    engine::Ref<engine::GameObject> KoinHolder;
    engine::Ref<engine::Text> Text_welcome;
    engine::Ref<MouseDownMethodCall> Button_claim_reward;  // the claim's command binding
    engine::Ref<engine::Text> Text_bonusvalue, Text_loginbonus;
    bool PreventFurtherValuesUpdate = false;

    void init() override;
    // Any word shows the daily form, unless the first-login form was set.
    void updateUI(const std::string& arg) override;

    void SetValuesAndDescriptions(Gval::BONUSTYPES bonusType);

protected:
    void destroyed() override;

private:
    // The shown bonus, carried by the claim button for its claim.
    void showBonus(int koins);
};
