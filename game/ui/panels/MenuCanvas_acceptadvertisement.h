#pragma once
// The advertisement consent dialog (panel 40), opened by the ad handler in place of an ad while the
// player has not been asked. It keeps the pending ad; accepting with the box ticked records the
// consent and asks for that ad again, closing it otherwise drops the request.

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "game/services/ADHandler.h"
#include "game/ui/framework/GUIPanelBase.h"

namespace engine {
class Button;
class GameObject;
class Material;
}
class NotificationIndicator;

class MenuCanvas_acceptadvertisement : public GUIPanelBase {
public:
    // ---- authored ----
    engine::Ref<engine::Button> AcceptButton;
    std::shared_ptr<engine::Material> grayScale;
    engine::Ref<NotificationIndicator> Advertisement_Holder;

    // ---- the pending ad ----
    ADHandler::AD_TYPE adType = ADHandler::AD_TYPE::NONE;
    std::string argAd;
    int rewardAd = 0;
    bool AcceptedAdvertisementBox = false;

    void init() override { updateUI("com_upd_call"); }
    void start() override;

    // The consent row's toggle changed: its state becomes the box's.
    void AcceptedAdvertisementBoxClicked(engine::GameObject* toggleObject);
    void CheckAreAllPoliciesAccepted();
    void AllPoliciesAcceptedClicked();

protected:
    void destroyed() override;
};
