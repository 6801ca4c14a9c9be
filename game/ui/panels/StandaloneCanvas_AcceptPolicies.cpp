#include "game/ui/panels/StandaloneCanvas_AcceptPolicies.h"

#include "engine/core/Convert.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "game/frame/Loading.h"
#include "game/frame/Main.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"

void StandaloneCanvas_AcceptPolicies::awake() {
    if (agePage) agePage->setActive(true);
    if (consentPage) consentPage->setActive(false);
    AcceptedAdvertisementBox = true;
    AcceptedTosandPPBox = true;
}

int StandaloneCanvas_AcceptPolicies::age() const { return ageSlider ? engine::toInt(ageSlider->value()) : 0; }

void StandaloneCanvas_AcceptPolicies::AgeGateContinuePressed() {
    int a = age();
    bool european = NetworkPacketHandler::IsEuropeanUnionCountry(PacketHandler::isoCountryCode);
    UserData* ud = Main::instance ? Main::instance->userData.get() : nullptr;
    if (european && a >= 16) {
        if (agePage) agePage->setActive(false);
        if (consentPage) consentPage->setActive(true);
        return;
    }
    if (a < MinimumAge) return;  // too young: the page stays
    if (ud) {
        if (european) ud->setInt(UserData::IntValues::TargetedAdvertisementConsentDisabled, 1);
        else ud->setInt(UserData::IntValues::UserAcceptedTargetedAdvertisements, 1);
    }
    finish();
}

void StandaloneCanvas_AcceptPolicies::AllPoliciesAcceptedClicked() {
    if (AcceptedAnalyzeBox && AcceptedAdvertisementBox && AcceptedTosandPPBox) finish();
}

void StandaloneCanvas_AcceptPolicies::finish() {
    if (Loading::instance) Loading::instance->UserAcceptedPolicies(age());
    engine::destroy(transform()->root()->gameObject());
}

ENGINE_REGISTER(StandaloneCanvas_AcceptPolicies) {
    t.base<engine::Behaviour>();
    t.field("ageSlider", &StandaloneCanvas_AcceptPolicies::ageSlider);
    t.field("agePage", &StandaloneCanvas_AcceptPolicies::agePage);
    t.field("consentPage", &StandaloneCanvas_AcceptPolicies::consentPage);
    t.field("MinimumAge", &StandaloneCanvas_AcceptPolicies::MinimumAge);
    t.method("AgeGateContinuePressed", &StandaloneCanvas_AcceptPolicies::AgeGateContinuePressed);
    t.method("AllPoliciesAcceptedClicked", &StandaloneCanvas_AcceptPolicies::AllPoliciesAcceptedClicked);
    t.method("AcceptedAnalyzeBoxClicked", &StandaloneCanvas_AcceptPolicies::AcceptedAnalyzeBoxClicked);
    t.method("AcceptedAdvertisementBoxClicked", &StandaloneCanvas_AcceptPolicies::AcceptedAdvertisementBoxClicked);
    t.method("AcceptedTosandPPBoxClicked", &StandaloneCanvas_AcceptPolicies::AcceptedTosandPPBoxClicked);
}
