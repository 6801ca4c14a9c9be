/*
 * Sends the player's request for an e-mailed data copy or an erase, and turns its outcome into a
 * view. A request goes through requestWithIdentity, which asks the platform for an identifier when
 * the map is empty, then sendRequest, which builds the packet; the reply comes back through the
 * after-handler into handlePacket_GDPR. Two flags tie the steps together: identityRequested_ while
 * the platform is asked, waitingForReply while the server is. ErrorOnDataErase clears both, so
 * answers that come after an error are dropped. A confirmed erase is only remembered until
 * waitEnded shows it.
 */
#include "game/ui/panels/StandaloneCanvas_UserDataInfo.h"

#include <array>
#include <cctype>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Utf16.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/base/Loc.h"
#include "game/ui/framework/SettingsOptions.h"
#include "game/base/Tools.h"
#include "game/net/NetworkEnums.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/net/PacketGDPR.h"
#include "game/base/PacketID.h"
#include "game/ui/framework/MenuController.h"
#include "game/ui/panels/ErrorPanel.h"
#include "game/ui/panels/WaitingPanel.h"

namespace {

using Types = enums::GDPRRequestTypes;
using Status = enums::GDPRRequestStatus;
// Index of the after-handler slot in packetInfos; registering and clearing share it, so both reach
// the same entry.
constexpr std::size_t kReplyId = std::size_t(Network::PacketID::GDPRRequest);
// Both length bounds are inclusive: 4 and 100 characters pass, 3 and 101 do not.
constexpr int kMinIdLength = 4;
constexpr int kMaxIdLength = 100;

// Plain ranges instead of std::isalnum, whose answer depends on the locale and which is undefined
// for negative char values, such as bytes of non-ASCII UTF-8 text where char is signed.
bool asciiAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// An unset reference is skipped, so a canvas authored without one of its views still runs.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// The seconds go in as the only argument of the localised text, so a wait of 5 passes "5".
std::string confirmWithTime(int seconds) {
    const std::array<std::string, 1> args{std::to_string(seconds)};
    return Tools::stringFormat(Loc::getString(Loc::ID::text_confirmwithtime), args);
}

}  // namespace

// ---- set-up and the menu around it ----

void StandaloneCanvas_UserDataInfo::awake() {
    // The outcome views start hidden, whatever state they were authored in.
    setActive(WaitingPanel, false);
    setActive(ErrorPanelGameobject, false);
    setActive(DataErasedPanel, false);
}

void StandaloneCanvas_UserDataInfo::start() {
    // The empty map is what makes the first request go to the platform for an identifier.
    IdentitiesDict.clear();
    // No identifier is made up here: the request asks the platform for it (see requestWithIdentity).
}

// The menu's buttons are hidden while this canvas is enabled; onDisable is the counterpart, so a
// change to one usually needs the other. Without a MenuController there is nothing to hide or
// restore.
void StandaloneCanvas_UserDataInfo::onEnable() {
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    hub->showOrHideButton(hub->MenuCanvas_resources_nodestroy.get(), Loc::ID::resource_buttons, false, 0);
    hub->showOrHideButton(Loc::ID::menu_buttons, false, 0);
}

void StandaloneCanvas_UserDataInfo::onDisable() {
    MenuController* hub = MenuController::instance.get();
    if (!hub) return;
    hub->ChangeButtonLayout(Gval::GUIPANEL::MenuCanvas_nodestroy);
    hub->resetActiveMainButtons(true);
    hub->showOrHideButton(Loc::ID::menu_buttons, true, 0);
}

// The registered lambda holds a Ref and checks it, but the slot outlives the canvas, so it is
// emptied here.
void StandaloneCanvas_UserDataInfo::onDestroy() { unregisterReplyHandler(); }

void StandaloneCanvas_UserDataInfo::Close() { engine::destroy(gameObject()); }

void StandaloneCanvas_UserDataInfo::TosClicked() { engine::Application::openURL(SettingsOptions::currentEulaURL()); }

void StandaloneCanvas_UserDataInfo::PrivacyPolicyClicked() {
    engine::Application::openURL(SettingsOptions::currentPrivacyURL());
}

void StandaloneCanvas_UserDataInfo::JointControllersClicked() { engine::Application::openURL(JointControllersURL); }

// ---- the popups ----

void StandaloneCanvas_UserDataInfo::FetchUserData() { SetFetchDataPopupActive(true); }

void StandaloneCanvas_UserDataInfo::SetFetchDataPopupActive(bool active) { setActive(FetchDataPopup, active); }

void StandaloneCanvas_UserDataInfo::SetConfirmDataErasePopupActive(bool active) {
    if (!active) {
        setActive(ConfirmDataErasePopup, false);
        return;
    }
    // The button is locked and labelled before the popup becomes visible, so it does not appear
    // ready to press. Each opening starts the full wait again, even if an earlier countdown was
    // still running.
    activateEraseButton(EraseButtonActivateTime);
    // Half transparent while it waits; eraseButtonStep restores full opacity when the wait is
    // over.
    if (EraseButton)
        if (auto* image = EraseButton->getComponent<engine::Image>()) image->setColor(engine::Color(1, 1, 1, 0.5f));
    setActive(ConfirmDataErasePopup, true);
}

// Stops a running countdown first, since two routines would lower the same EraseButtonTimer and
// end the wait early. The first step runs at once, and the routine starts only if there is still
// time to wait. A timer of 0 carries on from the current EraseButtonTimer.
void StandaloneCanvas_UserDataInfo::activateEraseButton(int timer) {
    stopRoutine("activateEraseButton");
    if (eraseButtonStep(timer)) startRoutine("activateEraseButton", eraseButtonCountdown());
}

// One step: true while the button still waits.
bool StandaloneCanvas_UserDataInfo::eraseButtonStep(int timer) {
    engine::Button* button = EraseButton.get();
    engine::Text* label = EraseButtonText.get();
    // A non-zero timer begins a new wait; the routine passes 0 to continue the one under way.
    if (timer != 0) {
        if (button) button->setInteractable(false);
        EraseButtonTimer = timer;
        if (label) label->setText(confirmWithTime(timer));
    }
    if (EraseButtonTimer <= 0) {
        if (label) label->setText("CONFIRM");
        if (button) {
            button->setInteractable(true);
            if (auto* image = button->getComponent<engine::Image>()) image->setColor(engine::Color(1, 1, 1, 1));
        }
        return false;
    }
    // The label is set before the count drops, so each number stays for a second. From 5: the
    // first call shows 5 and leaves 4, the calls after 1 to 4 seconds show 4, 3, 2 and 1, and the
    // call after 5 seconds finds 0 and unlocks the button.
    if (label) label->setText(confirmWithTime(EraseButtonTimer));
    --EraseButtonTimer;
    return true;
}

// The countdown's later steps, one each second of unscaled time.
engine::Routine StandaloneCanvas_UserDataInfo::eraseButtonCountdown() {
    for (;;) {
        co_await engine::waitRealtime(1.0f);
        if (!eraseButtonStep(0)) co_return;
    }
}

// ---- the requests ----

void StandaloneCanvas_UserDataInfo::SendDataToEmail() {
    // A missing input field counts as an empty address, which fails with -2 and shows the
    // incorrect e-mail error.
    const std::string address = InputField ? InputField->text() : std::string();
    if (EmailLooksCorrect(address) != 1) {
        ErrorOnDataErase(ERRORREASON::INCORRECTEMAIL);
        return;
    }
    // Kept in a member because sendRequest may run only after the platform has answered, and reads
    // the address then.
    Email = address;
    requestWithIdentity(std::int32_t(Types::ViewData));
}

void StandaloneCanvas_UserDataInfo::EraseUserData() { requestWithIdentity(std::int32_t(Types::DeleteData)); }

void StandaloneCanvas_UserDataInfo::requestWithIdentity(std::int32_t requestType) {
    // An identifier stored by an earlier request is used again without asking the platform.
    if (!IdentitiesDict.empty()) {
        sendRequest(requestType);
        return;
    }
    // The answer may come after the canvas is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<StandaloneCanvas_UserDataInfo> self(this);
    identityRequested_ = engine::Application::requestAdvertisingIdentifierAsync(
        [self, requestType](const std::string& id, bool, const std::string& error) {
            if (StandaloneCanvas_UserDataInfo* canvas = self.get()) canvas->onAdvertisingId(requestType, id, error);
        });
    // The platform did not take the request, so no callback is to be waited for and the error
    // shows at once.
    if (!identityRequested_) ErrorOnDataErase(ERRORREASON::UnexpectedError);
}

void StandaloneCanvas_UserDataInfo::onAdvertisingId(std::int32_t requestType, const std::string& id,
                                                     const std::string& error) {
    if (!identityRequested_) return;  // the request ended meanwhile
    identityRequested_ = false;
    // The length counts UTF-16 units here; SetAdvertisingId then checks the characters and the
    // upper bound.
    const bool usable = error.empty() && engine::utf16Length(id) >= std::size_t(kMinIdLength);
    if (!usable || !SetAdvertisingId(id)) {
        // Removes the key, so the map does not keep an identifier from before and the next request
        // asks the platform again.
        SetAdvertisingId(std::nullopt);
        if (!error.empty()) engine::Log::warning("privacy request: no advertising identifier: ", error);
        ErrorOnDataErase(ERRORREASON::UnexpectedError);
        return;
    }
    sendRequest(requestType);
}

void StandaloneCanvas_UserDataInfo::sendRequest(std::int32_t requestType) {
    const bool email = requestType == std::int32_t(Types::ViewData);
    if (email) {
        // one e-mail request in the canvas's life
        if (FetchDataButton) FetchDataButton->setInteractable(false);
        SetFetchDataPopupActive(false);
    }
    Network::PacketGDPR request(Network::PacketID::GDPRRequest);
    request.requestType = requestType;
    // Only the e-mail request carries an address; an erase sends empty text even if Email still
    // holds one.
    request.text = email ? Email : std::string();
    const std::string identities = GetIdentitiesJson();
    Network::PacketGDPR::DataField field;
    field.fieldType = std::int32_t(enums::GDPRAdditionalData::Identity);
    field.rawData = std::make_shared<Network::Bytes>(identities.begin(), identities.end());
    request.dataFields.push_back(field);
    // Has to match the number of entries pushed into dataFields.
    request.countDataFields = 1;
    // Registered before sending, so the handler is in place when the reply arrives.
    registerReplyHandler();
    // A confirmation left from an earlier erase must not count for this request, or waitEnded
    // could show the erased view without a new reply.
    eraseConfirmed_ = false;
    if (!NetworkPacketHandler::sendGDPRRequest(request)) {
        // nothing left: no reply can come
        ErrorOnDataErase(ERRORREASON::UnexpectedError);
        return;
    }
    // Set only once the packet was sent; handlePacket_GDPR compares the reply's type with this
    // one.
    pendingRequestType_ = requestType;
    waitingForReply = true;
}

void StandaloneCanvas_UserDataInfo::registerReplyHandler() {
    NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get();
    if (!handler) return;
    engine::Ref<StandaloneCanvas_UserDataInfo> self(this);
    handler->packetInfos[kReplyId].handlerAfter = [self](Network::Packet& packet) {
        if (StandaloneCanvas_UserDataInfo* canvas = self.get())
            canvas->handlePacket_GDPR(static_cast<Network::PacketGDPR&>(packet));
    };
    // Stays false when there was no packet handler, so unregisterReplyHandler touches the slot
    // only if this canvas filled it.
    handlerRegistered_ = true;
}

void StandaloneCanvas_UserDataInfo::unregisterReplyHandler() {
    if (!handlerRegistered_) return;
    handlerRegistered_ = false;
    // packet 30 has no after-handler but this canvas's
    if (NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get())
        handler->packetInfos[kReplyId].handlerAfter = nullptr;
}

// ---- the identities ----

bool StandaloneCanvas_UserDataInfo::AdvertisingIdLooksCorrect(const std::string& id) {
    // Bytes are counted here, which equals characters for whatever passes the loop, as that admits
    // ASCII only. "ab-1" passes with exactly 4; "ab_1" fails on the underscore.
    if (id.size() < std::size_t(kMinIdLength) || id.size() > std::size_t(kMaxIdLength)) return false;
    for (char c : id)
        if (!asciiAlnum(c) && c != '-') return false;
    return true;
}

bool StandaloneCanvas_UserDataInfo::SetAdvertisingId(const std::optional<std::string>& id) {
    if (!id || !AdvertisingIdLooksCorrect(*id)) {
        IdentitiesDict.erase(advertisingIdKey);
        // Removing on request (no identifier given) is a success; an identifier of the wrong shape
        // also removes the key but returns false.
        return !id;
    }
    IdentitiesDict[advertisingIdKey] = *id;
    return true;
}

std::string StandaloneCanvas_UserDataInfo::GetIdentitiesJson() const {
    std::string out = "{ ";
    bool first = true;
    for (const auto& [key, value] : IdentitiesDict) {
        if (!first) out += ", ";
        first = false;
        // The library's dump adds the quotes and escapes, and throws on invalid UTF-8; values
        // stored by SetAdvertisingId are ASCII. An identifier "ab-1" gives {
        // "android_advertisingId": "ab-1" }.
        out += nlohmann::json(key).dump() + ": " + nlohmann::json(value).dump();
    }
    return out + " }";
}

// ---- the e-mail address ----

int StandaloneCanvas_UserDataInfo::EmailLooksCorrect(const std::string& email) {
    if (engine::utf16Length(email) > 254) return -1;
    const std::size_t at = email.find('@');
    if (at == std::string::npos || email.find('@', at + 1) != std::string::npos) return -2;
    if (at == 0) return -3;
    const std::string_view local(email.data(), at);
    const std::string_view domain = std::string_view(email).substr(at + 1);
    if (engine::utf16Length(domain) < 3) return -4;
    static constexpr std::string_view localExtra = "!#$%&'*+-/=?^_`{|}~.";
    // Bytes of non-ASCII characters are in neither set, so such a character before the at sign
    // ends in -5, and after it in -6.
    for (char c : local)
        if (!asciiAlnum(c) && localExtra.find(c) == std::string_view::npos) return -5;
    for (char c : domain)
        if (!asciiAlnum(c) && c != '-' && c != '.') return -6;
    const auto edge = [](char c) { return c == '-' || c == '.'; };
    // front and back need a non-empty domain, which the -4 check above ensures.
    if (edge(domain.front()) || edge(domain.back())) return -6;
    if (domain.find('.') == std::string_view::npos) return -7;
    return 1;
}

// ---- the reply and the outcomes ----

std::optional<StandaloneCanvas_UserDataInfo::ERRORREASON> StandaloneCanvas_UserDataInfo::replyOutcome(
    std::int32_t requestType, std::int32_t responseStatus) {
    // These two statuses mean the same for either request type, so they are tested before the type
    // is looked at.
    if (responseStatus == std::int32_t(Status::RateThrottled)) return ERRORREASON::RateLimited;
    if (responseStatus == std::int32_t(Status::DatabaseConnectionError)) return ERRORREASON::UnexpectedError;
    if (requestType == std::int32_t(Types::ViewData)) {
        if (responseStatus == std::int32_t(Status::ViewDataOk)) return std::nullopt;
        if (responseStatus == std::int32_t(Status::ViewDataError_InvalidEmail)) return ERRORREASON::INCORRECTEMAIL;
        if (responseStatus == std::int32_t(Status::ViewDataAlreadyProcessing)) return ERRORREASON::AlreadyProcessing;
        return ERRORREASON::UnexpectedError;
    }
    if (requestType == std::int32_t(Types::DeleteData)) {
        if (responseStatus == std::int32_t(Status::DeleteDataOk)) return std::nullopt;
        if (responseStatus == std::int32_t(Status::DeleteDataError)) return ERRORREASON::DATANOTERASED;
        return ERRORREASON::UnexpectedError;
    }
    return ERRORREASON::UnexpectedError;
}

void StandaloneCanvas_UserDataInfo::handlePacket_GDPR(Network::PacketGDPR& packet) {
    // only the reply to the request that waits, for its own type
    if (!waitingForReply || packet.requestType != pendingRequestType_) return;
    // Cleared before the outcome is handled, so a repeated reply finds nothing waiting and is
    // ignored.
    waitingForReply = false;
    pendingRequestType_ = 0;
    const auto error = replyOutcome(packet.requestType, packet.responseStatus);
    if (error) {
        ErrorOnDataErase(*error);
        return;
    }
    // success shows nothing yet: the waiting view's countdown ends it
    if (packet.requestType == std::int32_t(Types::DeleteData)) eraseConfirmed_ = true;
}

void StandaloneCanvas_UserDataInfo::waitEnded(WAITREASON reason) {
    // A reply still missing becomes a time-out, and one that arrives later is dropped because the
    // flag is down. An e-mail request that succeeded needs nothing more here.
    if (waitingForReply) {
        waitingForReply = false;
        pendingRequestType_ = 0;
        ErrorOnDataErase(ERRORREASON::Timeout);
        return;
    }
    // the erased view follows only the server's confirmation of this erase
    if (reason == WAITREASON::ERASEDATA && eraseConfirmed_) UserdataIsErased();
}

// Common end of failed requests. Clearing the flags matters as much as the view: it makes
// onAdvertisingId and handlePacket_GDPR ignore answers that still come in.
void StandaloneCanvas_UserDataInfo::ErrorOnDataErase(ERRORREASON reason) {
    setActive(WaitingPanel, false);
    setActive(ErrorPanelGameobject, true);
    waitingForReply = false;
    pendingRequestType_ = 0;
    identityRequested_ = false;
    // The reason travels as its number, so Timeout arrives as 5; the ErrorPanel must agree with
    // the enum's values.
    if (ErrorPanelGameobject)
        if (auto* view = ErrorPanelGameobject->getComponent<ErrorPanel>()) view->ErrorReason(int(reason));
}

void StandaloneCanvas_UserDataInfo::UserdataIsErased() {
    setActive(ConfirmDataErasePopup, false);
    setActive(DataErasedPanel, true);
}

// The strings are separate from the C++ names, so renaming a member does not rename its entry.
// Run-time state such as Email and EraseButtonTimer is not registered.
ENGINE_REGISTER(StandaloneCanvas_UserDataInfo) {
    using C = StandaloneCanvas_UserDataInfo;
    t.base<engine::Behaviour>();
    t.field("FetchDataPopup", &C::FetchDataPopup);
    t.field("ConfirmDataErasePopup", &C::ConfirmDataErasePopup);
    t.field("InputField", &C::InputField);
    t.field("EraseButton", &C::EraseButton);
    t.field("EraseButtonText", &C::EraseButtonText);
    t.field("FetchDataButton", &C::FetchDataButton);
    t.field("DataErasedPanel", &C::DataErasedPanel);
    t.field("ErrorPanelGameobject", &C::ErrorPanelGameobject);
    t.field("WaitingPanel", &C::WaitingPanel);
    t.field("Text_emailaddress", &C::Text_emailaddress);
    t.field("EraseButtonActivateTime", &C::EraseButtonActivateTime);
    t.field("JointControllersURL", &C::JointControllersURL);
    t.method("FetchUserData", &C::FetchUserData);
    t.method("SetFetchDataPopupActive", &C::SetFetchDataPopupActive);
    t.method("SetConfirmDataErasePopupActive", &C::SetConfirmDataErasePopupActive);
    t.method("Close", &C::Close);
    t.method("TosClicked", &C::TosClicked);
    t.method("PrivacyPolicyClicked", &C::PrivacyPolicyClicked);
    t.method("JointControllersClicked", &C::JointControllersClicked);
}
