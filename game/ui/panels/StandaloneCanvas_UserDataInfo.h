#pragma once
// The privacy-data canvas of the menu: the player asks the game server to send a copy of the
// player's data to an e-mail address, or to erase it. Both requests are packet 30 with the
// device's identities (the advertising identifier) as a small JSON text. A request waits behind
// the waiting view's countdown; the reply, an error or the countdown's end decides what follows:
// the error view, or after a confirmed erase the data-erased view, from which the player can only
// quit. Not a panel of the panel manager: a menu button shows the authored object.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/loop/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}
namespace Network {
class PacketGDPR;
}

class StandaloneCanvas_UserDataInfo : public engine::Behaviour {
public:
    ENGINE_NESTED_ENUM(WAITREASON, int, FETCHEMAIL = 0, ERASEDATA = 1);
    ENGINE_NESTED_ENUM(ERRORREASON, int, INCORRECTEMAIL = 0, DATANOTERASED = 1, RateLimited = 2,
                       UnexpectedError = 3, AlreadyProcessing = 4, Timeout = 5);

    static constexpr const char* advertisingIdKey = "android_advertisingId";

    // ---- authored ----
    engine::Ref<engine::GameObject> FetchDataPopup;          // the e-mail popup
    engine::Ref<engine::GameObject> ConfirmDataErasePopup;   // the erase confirmation popup
    engine::Ref<engine::InputField> InputField;              // the e-mail address
    engine::Ref<engine::Button> EraseButton;                 // the confirmation popup's erase button
    engine::Ref<engine::Text> EraseButtonText;
    engine::Ref<engine::Button> FetchDataButton;             // opens the e-mail popup
    engine::Ref<engine::GameObject> DataErasedPanel;
    engine::Ref<engine::GameObject> ErrorPanelGameobject;    // carries the ErrorPanel
    engine::Ref<engine::GameObject> WaitingPanel;            // carries the WaitingPanel
    engine::Ref<engine::Text> Text_emailaddress;
    int EraseButtonActivateTime = 5;  // seconds
    // the maker's joint-controllers page (the terms and privacy pages are the settings' own)
    std::string JointControllersURL = "https://www.skidlark.example/joint-controllers";

    // ---- state ----
    std::string Email;  // the address of the current e-mail request
    std::map<std::string, std::string> IdentitiesDict;
    int EraseButtonTimer = 0;
    bool waitingForReply = false;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    void FetchUserData();
    void SetFetchDataPopupActive(bool active);
    void SetConfirmDataErasePopupActive(bool active);
    void SendDataToEmail();
    void EraseUserData();

    // 1 for an address that looks valid; a negative code names the first rule it fails:
    // -1 longer than 254, -2 not exactly one at sign, -3 the at sign first, -4 fewer than three
    // characters after it, -5 a character before it outside letters, digits and
    // !#$%&'*+-/=?^_`{|}~. , -6 a character after it outside letters, digits, '-' and '.', or
    // '-' or '.' right after it or at the end, -7 no '.' after it.
    static int EmailLooksCorrect(const std::string& email);
    // An identifier of 4 to 100 ASCII letters, digits and hyphens, the shape advertising
    // identifiers have; anything else is not sent.
    static bool AdvertisingIdLooksCorrect(const std::string& id);
    // Stores the identifier under advertisingIdKey, or removes the key for none or for an
    // identifier of another shape (false then).
    bool SetAdvertisingId(const std::optional<std::string>& id);
    // { "key": "value", ... } in the map's order, each text quoted and escaped by the JSON
    // library; "{  }" when empty.
    std::string GetIdentitiesJson() const;

    // The reply to the request that waits; any other packet 30 (none waits, or another type)
    // changes nothing.
    void handlePacket_GDPR(Network::PacketGDPR& packet);
    // What a reply means: none for success, else the error to show.
    static std::optional<ERRORREASON> replyOutcome(std::int32_t requestType, std::int32_t responseStatus);
    void ErrorOnDataErase(ERRORREASON reason);
    void UserdataIsErased();
    // The erase button's countdown: with a timer above 0 the button waits that many seconds
    // (its label counting down) before it may be pressed.
    void activateEraseButton(int timer);
    void activateEraseButton() { activateEraseButton(0); }
    void Close();
    void TosClicked();
    void PrivacyPolicyClicked();
    void JointControllersClicked();

    // The request sent and waiting for its reply (its type), if any; whether this request's erase
    // was confirmed by the server.
    std::int32_t pendingRequestType() const { return pendingRequestType_; }
    bool eraseConfirmed() const { return eraseConfirmed_; }
    // A request is on its way: its identifier asked for, or its reply awaited.
    bool requestUnderWay() const { return waitingForReply || identityRequested_; }
    // Called by the waiting view when its countdown ends: a reply still missing is a time-out;
    // an erase the server confirmed shows the data-erased view.
    void waitEnded(WAITREASON reason);

private:
    // Asks for the advertising identifier when there is none yet, then sends the request.
    void requestWithIdentity(std::int32_t requestType);
    void sendRequest(std::int32_t requestType);
    void onAdvertisingId(std::int32_t requestType, const std::string& id, const std::string& error);
    bool eraseButtonStep(int timer);
    engine::Routine eraseButtonCountdown();
    void registerReplyHandler();
    void unregisterReplyHandler();

    std::int32_t pendingRequestType_ = 0;
    bool eraseConfirmed_ = false;
    bool identityRequested_ = false;  // the advertising identifier was asked for and has not answered
    bool handlerRegistered_ = false;
};
