/*
 * Holds back an ad request until the player ticks the consent box and accepts. The toggle listener
 * copies its state into AcceptedAdvertisementBox, which decides both the look of the accept button
 * and whether a click on it counts. A valid click closes the panel, records the consent and then
 * repeats the stored request; a click without the tick only draws attention to the consent row.
 */
#include "game/ui/panels/MenuCanvas_acceptadvertisement.h"

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/progression/PlayerProgress.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/GUIPanels.h"
#include "game/ui/framework/NotificationIndicator.h"

void MenuCanvas_acceptadvertisement::start() {
    // The listeners capture this reference instead of a raw pointer and test it on each call, so a
    // click or toggle that arrives after the panel is gone does nothing.
    engine::Ref<MenuCanvas_acceptadvertisement> self(this);
    if (engine::Button* accept = AcceptButton.get())
        accept->onClick().addListener([self] {
            if (auto* p = self.get()) p->AllPoliciesAcceptedClicked();
        });
    if (NotificationIndicator* row = Advertisement_Holder.get())
        if (auto* toggle = row->gameObject()->getComponentInChildren<engine::Toggle>()) {
            engine::Ref<engine::GameObject> box(toggle->gameObject());
            toggle->onValueChanged().addListener([self, box](bool) {
                if (auto* p = self.get()) p->AcceptedAdvertisementBoxClicked(box.get());
            });
        }
    // Gives the button its first look, since no toggle event has arrived yet.
    CheckAreAllPoliciesAccepted();
}

void MenuCanvas_acceptadvertisement::AcceptedAdvertisementBoxClicked(engine::GameObject* toggleObject) {
    auto* toggle = toggleObject ? toggleObject->getComponent<engine::Toggle>() : nullptr;
    AcceptedAdvertisementBox = toggle && toggle->isOn();
    CheckAreAllPoliciesAccepted();
}

void MenuCanvas_acceptadvertisement::CheckAreAllPoliciesAccepted() {
    engine::Button* accept = AcceptButton.get();
    if (!accept) return;
    auto* image = accept->gameObject()->getComponent<engine::Image>();
    // Unticking only greys the image and does not disable the button, so a click can still reach
    // the hint in AllPoliciesAcceptedClicked().
    if (AcceptedAdvertisementBox) {
        accept->setInteractable(true);
        if (image) image->setMaterial(nullptr);
    } else if (image) {
        image->setMaterial(grayScale);
    }
}

void MenuCanvas_acceptadvertisement::AllPoliciesAcceptedClicked() {
    if (!AcceptedAdvertisementBox) {
        if (NotificationIndicator* row = Advertisement_Holder.get()) row->TriggerIndicationEffect("", "");
        return;
    }
    // the request outlives the dialog only through this call
    const ADHandler::AD_TYPE type = adType;
    // The request is copied before closePanel() because the fields belong to the panel being
    // closed; after that call only these locals are used.
    const std::string arg = argAd;
    const int reward = rewardAd;
    GUIPanels::closePanel(panelType);
    // Consent has to be recorded before watchAd(): the ad handler opens this dialog for a player
    // who has not been asked, so the reverse order could bring it up again.
    if (PlayerProgress* progress = PlayerProgress::current()) progress->AcceptedAdvertisement();
    if (ADHandler* ads = ADHandler::current()) ads->watchAd(type, arg, reward);
}

void MenuCanvas_acceptadvertisement::destroyed() { GUIPanels::updateAllPanelsData("com_upd_call"); }

ENGINE_REGISTER(MenuCanvas_acceptadvertisement) {
    using P = MenuCanvas_acceptadvertisement;
    t.base<GUIPanelBase>();
    t.field("AcceptButton", &P::AcceptButton);
    t.field("grayScale", &P::grayScale);
    t.field("Advertisement_Holder", &P::Advertisement_Holder);
    t.method("AllPoliciesAcceptedClicked", &P::AllPoliciesAcceptedClicked);
}
