/*
 * Takes a new player through an age gate and, for European players of 16 or more, a consent panel
 * with three boxes. awake connects the widgets and remembers the button colours, start brings the
 * display in line with the initial values, and update adds keyboard control. The slider and toggle
 * handlers keep the age, the flags and the button looks current, while the two accept presses
 * decide whether to go on. Both routes end in finish, which passes the age to Loading and removes
 * the whole canvas.
 */
#include "game/ui/panels/StandaloneCanvas_AcceptPolicies.h"

#include <array>

#include "engine/app/Application.h"
#include "engine/core/Convert.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/base/AppState.h"
#include "game/frame/Loading.h"
#include "game/base/Loc.h"
#include "game/base/LocalizationUIElement.h"
#include "game/ui/framework/SettingsOptions.h"
#include "game/base/Tools.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketHandler.h"
#include "game/progression/PlayerProgress.h"
#include "game/ui/framework/NotificationIndicator.h"

namespace {

// The link's id is the URL itself, so onPointerClick can open the id it finds without any lookup.
std::string link(const std::string& url, const std::string& label) {
    return "<link=\"" + url + "\"><color=#0080FFFF>" + label + "</color></link>";
}

// A button that may not be used yet is drawn with the grey-scale material and a grey tint of its
// colour; its interactable state is left alone.
void drawGreyed(engine::Button* button, bool grey, const engine::Color& authored,
                const std::shared_ptr<engine::Material>& grayScale) {
    auto* image = button ? button->getComponent<engine::Image>() : nullptr;
    if (!image) return;
    // A weighted brightness, with green counting most: a colour of 1, 0.5, 0 gives 0.3 + 0.295 =
    // 0.595 for all three channels. It starts from the authored colour each time, so repeated
    // calls do not darken the button further.
    const float lum = 0.3f * authored.r + 0.59f * authored.g + 0.11f * authored.b;
    image->setColor(grey ? engine::Color(lum, lum, lum, authored.a * 0.7f) : authored);
    image->setMaterial(grey ? grayScale : nullptr);
}

}  // namespace

std::string StandaloneCanvas_AcceptPolicies::GetAcceptTextWithLinks() {
    // The order matters: the terms fill {0} and the privacy policy fills {1}.
    const std::array<std::string, 2> args{link(SettingsOptions::currentEulaURL(), "Terms of Service"),
                                          link(SettingsOptions::currentPrivacyURL(), "Privacy Policy ")};
    return Tools::stringFormat("I confirm that I have read and understood Tarnix\u2019s {0} and {1}.", args);
}

void StandaloneCanvas_AcceptPolicies::awake() {
    if (engine::Text* t = PoliciesTextTermsToS.get()) t->setText(GetAcceptTextWithLinks());
    // The listeners hold this reference and test it on each call, so an event that arrives after
    // the component is gone does nothing.
    engine::Ref<StandaloneCanvas_AcceptPolicies> self(this);
    if (engine::Slider* s = ageSlider.get())
        s->onValueChanged().addListener([self](float v) {
            if (auto* c = self.get()) c->ageSliderValueChanged(v);
        });
    if (engine::Button* b = AcceptButton_Age.get())
        b->onClick().addListener([self] {
            if (auto* c = self.get()) c->AgeGateContinuePressed();
        });
    if (engine::Button* b = AcceptButton_Policies.get())
        b->onClick().addListener([self] {
            if (auto* c = self.get()) c->AllPoliciesAcceptedClicked();
        });
    // Connects a toggle to one of the box handlers through a member pointer; a toggle that is not
    // set is skipped.
    const auto bind = [self](engine::Toggle* toggle, void (StandaloneCanvas_AcceptPolicies::*clicked)(bool)) {
        if (!toggle) return;
        toggle->onValueChanged().addListener([self, clicked](bool on) {
            if (auto* c = self.get()) (c->*clicked)(on);
        });
    };
    bind(AnalyzeToggle.get(), &StandaloneCanvas_AcceptPolicies::AcceptedAnalyzeBoxClicked);
    bind(AdvertisementToggle.get(), &StandaloneCanvas_AcceptPolicies::AcceptedAdvertisementBoxClicked);
    bind(TosandPPToggle.get(), &StandaloneCanvas_AcceptPolicies::AcceptedTosandPPBoxClicked);
    // Both colours must be read before anything is drawn grey, since drawGreyed restores a button
    // from them. start makes the first such call.
    if (AcceptButton_Age)
        if (auto* image = AcceptButton_Age->getComponent<engine::Image>()) ageButtonColour_ = image->color();
    if (AcceptButton_Policies)
        if (auto* image = AcceptButton_Policies->getComponent<engine::Image>()) policiesButtonColour_ = image->color();
    if (AgeGate_Panel) AgeGate_Panel->setActive(true);
    if (GDPR_Panel) GDPR_Panel->setActive(false);
    // Set here because start draws the accept button from these flags.
    AcceptedAdvertisementBox = true;
    AcceptedTosandPPBox = true;
}

void StandaloneCanvas_AcceptPolicies::start() {
    if (LocalizationUIElement* notice = Text_MustBe16YearsOld.get()) {
        const std::array<std::string, 1> args{std::to_string(MinimumAge)};
        notice->id = Loc::ID::loc_none;  // the formatted sentence stays when the language is refreshed
        // MinimumAge fills the sentence's placeholder, so the notice follows the authored limit.
        notice->setText(Tools::stringFormat(Loc::getString(Loc::ID::text_atleastthisold), args));
    }
    if (Image_agepointer_7years) Image_agepointer_7years->setActive(true);
    if (Image_agepointer_12years) Image_agepointer_12years->setActive(false);
    // The slider has sent no change yet, so its handler is run by hand to set the age text and the
    // look of the continue button.
    if (ageSlider) ageSliderValueChanged(ageSlider->value());
    CheckAreAllPoliciesAccepted();
}

// Selects which screen the keys act on in update. False if the panel is missing or if it or a
// parent is inactive.
bool StandaloneCanvas_AcceptPolicies::consentShown() const { return GDPR_Panel && GDPR_Panel->activeInHierarchy(); }

void StandaloneCanvas_AcceptPolicies::update() {
    using engine::Input;
    using engine::KeyCode;
    if (consentShown()) {
        // Keys 1 to 3 flip the toggles themselves and leave the flags to the listeners bound in
        // awake.
        const std::array<std::pair<KeyCode, engine::Toggle*>, 3> boxes{
            {{KeyCode::Alpha1, AnalyzeToggle.get()}, {KeyCode::Alpha2, AdvertisementToggle.get()},
             {KeyCode::Alpha3, TosandPPToggle.get()}}};
        for (const auto& [key, toggle] : boxes)
            if (toggle && Input::getKeyDown(key)) toggle->setIsOn(!toggle->isOn());
        if (Input::getKeyDown(KeyCode::Return)) AllPoliciesAcceptedClicked();
        // Keeps the arrow and Return keys from also working the age gate behind the consent panel.
        return;
    }
    if (engine::Slider* s = ageSlider.get()) {
        // Left and right move by one year, up and down by ten: from 30, up gives 40. If several go
        // down in one frame the last test wins, so right with down moves by -10.
        int step = 0;
        if (Input::getKeyDown(KeyCode::RightArrow)) step = 1;
        if (Input::getKeyDown(KeyCode::LeftArrow)) step = -1;
        if (Input::getKeyDown(KeyCode::UpArrow)) step = 10;
        if (Input::getKeyDown(KeyCode::DownArrow)) step = -10;
        if (step) s->setValue(s->value() + float(step));
    }
    // Comes last on purpose: a press that opens the consent panel here is not seen by the consent
    // branch in the same frame, so one press cannot pass both screens.
    if (Input::getKeyDown(KeyCode::Return)) AgeGateContinuePressed();
}

// Without a slider the age is 0, which any positive MinimumAge rejects as too young.
int StandaloneCanvas_AcceptPolicies::age() const { return ageSlider ? engine::toInt(ageSlider->value()) : 0; }

void StandaloneCanvas_AcceptPolicies::ageSliderValueChanged(float value) {
    engine::Slider* s = ageSlider.get();
    const int shown = engine::toInt(value);
    // The top of the slider stands for that age and above: with a maximum of 100, 99 shows as 99
    // and 100 as 100+.
    if (engine::Text* t = ageText.get())
        t->setText(s && value >= s->maxValue() ? std::to_string(shown) + "+" : std::to_string(shown));
    engine::Button* cont = AcceptButton_Age.get();
    // Too young: the button is only drawn grey and the return comes before the age is stored. The
    // button is not disabled, so a press can still reach AgeGateContinuePressed and get its hint.
    if (value < float(MinimumAge)) {
        drawGreyed(cont, true, ageButtonColour_, grayScale);
        return;
    }
    // Stored on each change at or above the minimum, without waiting for the continue press.
    if (AppState::userData())
        AppState::userData()->setInt(UserData::IntValues::UserAge, shown);
    if (cont) {
        cont->setInteractable(true);
        drawGreyed(cont, false, ageButtonColour_, grayScale);
    }
}

// Takes one of three ways. With a MinimumAge of 13, a European of 18 goes to the consent panel; a
// European of 14, or anyone of 14 elsewhere, finishes at once with a different advertisement
// setting; a player of 12 stays on the age gate.
void StandaloneCanvas_AcceptPolicies::AgeGateContinuePressed() {
    const int a = age();
    const bool european = NetworkPacketHandler::IsEuropeanUnionCountry(PacketHandler::isoCountryCode);
    UserData* ud = AppState::userData();
    // The 16 is fixed here and separate from MinimumAge, which is authored and sets the lowest age
    // let through below.
    if (european && a >= 16) {
        if (AgeGate_Panel) AgeGate_Panel->setActive(false);
        if (GDPR_Panel) GDPR_Panel->setActive(true);
        // Draws the accept button from the current flags as its panel appears.
        CheckAreAllPoliciesAccepted();
        return;
    }
    if (a < MinimumAge) {
        // too young: the age and the handle draw attention; nothing is recorded
        if (engine::Text* t = ageText.get())
            if (auto* n = t->getComponent<NotificationIndicator>()) n->TriggerIndicationEffect("", "");
        if (Handle)
            if (auto* n = Handle->getComponent<NotificationIndicator>()) n->TriggerIndicationEffect("", "");
        return;
    }
    if (ud) {
        // Europeans of 16 or more have already returned, so this marks only the younger ones, who
        // never see the consent panel. Players elsewhere count as having accepted advertisement.
        // Without user data neither is recorded, but the canvas still finishes.
        if (european) ud->setInt(UserData::IntValues::TargetedAdvertisementConsentDisabled, 1);
        else if (PlayerProgress* progress = PlayerProgress::current()) progress->AcceptedAdvertisement();
    }
    finish();
}

// Like the other two box handlers, it copies the toggle into its flag and redraws the button; the
// flags, not the toggles, are what the later checks read.
void StandaloneCanvas_AcceptPolicies::AcceptedAnalyzeBoxClicked(bool on) {
    AcceptedAnalyzeBox = on;
    CheckAreAllPoliciesAccepted();
}

void StandaloneCanvas_AcceptPolicies::AcceptedAdvertisementBoxClicked(bool on) {
    AcceptedAdvertisementBox = on;
    CheckAreAllPoliciesAccepted();
}

void StandaloneCanvas_AcceptPolicies::AcceptedTosandPPBoxClicked(bool on) {
    AcceptedTosandPPBox = on;
    CheckAreAllPoliciesAccepted();
}

// Changes only how the accept button looks and responds. Whether the player may go on is decided
// in AllPoliciesAcceptedClicked.
void StandaloneCanvas_AcceptPolicies::CheckAreAllPoliciesAccepted() {
    engine::Button* accept = AcceptButton_Policies.get();
    if (AcceptedAdvertisementBox && AcceptedTosandPPBox) {
        if (accept) accept->setInteractable(true);
        drawGreyed(accept, false, policiesButtonColour_, grayScale);
    } else {
        drawGreyed(accept, true, policiesButtonColour_, grayScale);
    }
}

// Reached by the button and by Return. Greying does not block the press, so each box still
// unticked can have its row draw attention.
void StandaloneCanvas_AcceptPolicies::AllPoliciesAcceptedClicked() {
    const std::array<std::pair<bool, NotificationIndicator*>, 3> rows{{{AcceptedAnalyzeBox, Analyze_Holder.get()},
                                                                       {AcceptedAdvertisementBox, Advertisement_Holder.get()},
                                                                       {AcceptedTosandPPBox, TermsAndPolicyHolder.get()}}};
    for (const auto& [accepted, row] : rows)
        if (!accepted && row) row->TriggerIndicationEffect("", "");
    // Nothing is finished until all three flags are set; otherwise the panel stays open for
    // another try.
    if (AcceptedAnalyzeBox && AcceptedAdvertisementBox && AcceptedTosandPPBox) finish();
}

void StandaloneCanvas_AcceptPolicies::OpenTermsOfServicesLink() {
    // The URL is asked for at each press, whereas the links inside the sentence keep the URLs they
    // were given in awake.
    engine::Application::openURL(SettingsOptions::currentEulaURL());
}

void StandaloneCanvas_AcceptPolicies::OpenAcceptPoliciesLink() {
    engine::Application::openURL(SettingsOptions::currentPrivacyURL());
}

void StandaloneCanvas_AcceptPolicies::onPointerClick(engine::PointerEventData& data) {
    engine::Text* sentence = PoliciesTextTermsToS.get();
    // A hidden sentence must not react, or clicks on the other screen could open its links.
    if (!sentence || !sentence->gameObject()->activeInHierarchy()) return;
    const std::string id = sentence->findLinkAt(data.position, data.pressEventCamera());
    // An empty id means the click hit no link in the sentence.
    if (!id.empty()) engine::Application::openURL(id);
}

void StandaloneCanvas_AcceptPolicies::finish() {
    // The age is read from the slider, so this has to come before the canvas is destroyed. Without
    // a Loading instance the canvas still goes away.
    if (Loading::instance) Loading::instance->UserAcceptedPolicies(age());
    // Destroys from the root, so everything under the same root object goes with this component.
    engine::destroy(transform()->root()->gameObject());
}

// MinimumAge is registered, so the limit can be set in authored data. The accepted flags and the
// remembered button colours are run-time state and are left out.
ENGINE_REGISTER(StandaloneCanvas_AcceptPolicies) {
    using C = StandaloneCanvas_AcceptPolicies;
    t.base<engine::Behaviour>();
    t.field("PoliciesTextTermsToS", &C::PoliciesTextTermsToS);
    t.field("ageText", &C::ageText);
    t.field("ageSlider", &C::ageSlider);
    t.field("AcceptButton_Age", &C::AcceptButton_Age);
    t.field("AcceptButton_Policies", &C::AcceptButton_Policies);
    t.field("Handle", &C::Handle);
    t.field("Text_MustBe16YearsOld", &C::Text_MustBe16YearsOld);
    t.field("AgeGate_Panel", &C::AgeGate_Panel);
    t.field("GDPR_Panel", &C::GDPR_Panel);
    t.field("grayScale", &C::grayScale);
    t.field("Image_agepointer_7years", &C::Image_agepointer_7years);
    t.field("Image_agepointer_12years", &C::Image_agepointer_12years);
    t.field("Analyze_Holder", &C::Analyze_Holder);
    t.field("Advertisement_Holder", &C::Advertisement_Holder);
    t.field("TermsAndPolicyHolder", &C::TermsAndPolicyHolder);
    t.field("AnalyzeToggle", &C::AnalyzeToggle);
    t.field("AdvertisementToggle", &C::AdvertisementToggle);
    t.field("TosandPPToggle", &C::TosandPPToggle);
    t.field("MinimumAge", &C::MinimumAge);
    t.method("AgeGateContinuePressed", &C::AgeGateContinuePressed);
    t.method("AllPoliciesAcceptedClicked", &C::AllPoliciesAcceptedClicked);
    t.method("AcceptedAnalyzeBoxClicked", &C::AcceptedAnalyzeBoxClicked);
    t.method("AcceptedAdvertisementBoxClicked", &C::AcceptedAdvertisementBoxClicked);
    t.method("AcceptedTosandPPBoxClicked", &C::AcceptedTosandPPBoxClicked);
    t.method("CheckAreAllPoliciesAccepted", &C::CheckAreAllPoliciesAccepted);
    t.method("OpenTermsOfServicesLink", &C::OpenTermsOfServicesLink);
    t.method("OpenAcceptPoliciesLink", &C::OpenAcceptPoliciesLink);
}
