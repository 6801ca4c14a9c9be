#pragma once
// The age gate and consent canvas that the start-up shows to a player who has not passed it.
// The age page asks for the age; in a European Union country an age of 16 or more goes on to
// the consent page with its three boxes. Passing it hands the age to the start-up and removes the
// canvas. Both pages answer the mouse (or a finger) and the keys: the arrow keys move the age,
// 1, 2 and 3 tick the boxes, Enter presses the page's button.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Button;
class GameObject;
class Material;
class Slider;
class Text;
class Toggle;
}
class LocalizationUIElement;
class NotificationIndicator;

class StandaloneCanvas_AcceptPolicies : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> PoliciesTextTermsToS;
    engine::Ref<engine::Text> ageText;
    engine::Ref<engine::Slider> ageSlider;
    engine::Ref<engine::Button> AcceptButton_Age;
    engine::Ref<engine::Button> AcceptButton_Policies;
    engine::Ref<engine::GameObject> Handle;
    engine::Ref<LocalizationUIElement> Text_MustBe16YearsOld;
    engine::Ref<engine::GameObject> AgeGate_Panel;
    engine::Ref<engine::GameObject> GDPR_Panel;
    // the look of a button that may not be used yet (with a grey tint of its colour, which is
    // what the canvas draws of it)
    std::shared_ptr<engine::Material> grayScale;
    engine::Ref<engine::GameObject> Image_agepointer_7years;
    engine::Ref<engine::GameObject> Image_agepointer_12years;
    engine::Ref<NotificationIndicator> Analyze_Holder;
    engine::Ref<NotificationIndicator> Advertisement_Holder;
    engine::Ref<NotificationIndicator> TermsAndPolicyHolder;
    // the three boxes, bound to the flags below
    engine::Ref<engine::Toggle> AnalyzeToggle;
    engine::Ref<engine::Toggle> AdvertisementToggle;
    engine::Ref<engine::Toggle> TosandPPToggle;
    bool AcceptedAnalyzeBox = false;
    bool AcceptedAdvertisementBox = true;
    bool AcceptedTosandPPBox = true;
    int MinimumAge = 7;

    void awake() override;
    void start() override;
    void update() override;

    // The consent sentence with its two links.
    static std::string GetAcceptTextWithLinks();
    void ageSliderValueChanged(float value);
    // Continue on the age page.
    void AgeGateContinuePressed();
    void AcceptedAnalyzeBoxClicked(bool on);
    void AcceptedAdvertisementBoxClicked(bool on);
    void AcceptedTosandPPBoxClicked(bool on);
    void CheckAreAllPoliciesAccepted();
    // Accept on the consent page: only with all three boxes ticked; else the rows left unticked
    // draw attention to themselves.
    void AllPoliciesAcceptedClicked();
    void OpenTermsOfServicesLink();
    void OpenAcceptPoliciesLink();
    // A tap on the consent sentence opens the link under it.
    void onPointerClick(engine::PointerEventData& data) override;

private:
    int age() const;
    void finish();
    bool consentShown() const;
    engine::Color ageButtonColour_{1, 1, 1, 1};
    engine::Color policiesButtonColour_{1, 1, 1, 1};
};
