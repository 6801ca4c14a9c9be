#pragma once
// The age gate and consent canvas that the start-up shows to a player who has not passed it.
// The age page asks for the age; in a European Union country an age of 16 or more goes on to
// the consent page. Passing it hands the age to the start-up and removes the canvas.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Slider;
}

class StandaloneCanvas_AcceptPolicies : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> ageSlider;
    engine::Ref<engine::GameObject> agePage;
    engine::Ref<engine::GameObject> consentPage;
    int MinimumAge = 13;
    bool AcceptedAnalyzeBox = false;
    bool AcceptedAdvertisementBox = true;
    bool AcceptedTosandPPBox = true;

    void awake() override;
    // Continue on the age page.
    void AgeGateContinuePressed();
    void AcceptedAnalyzeBoxClicked(bool on) { AcceptedAnalyzeBox = on; }
    void AcceptedAdvertisementBoxClicked(bool on) { AcceptedAdvertisementBox = on; }
    void AcceptedTosandPPBoxClicked(bool on) { AcceptedTosandPPBox = on; }
    // Accept on the consent page: only with all three boxes ticked.
    void AllPoliciesAcceptedClicked();

private:
    int age() const;
    void finish();
};
