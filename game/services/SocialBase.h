#pragma once
// The common base of one social network's log-in component (Facebook, Google Play Games): the
// log-in button, the game server's reply to the network's token, and the ping the connection
// check waits for.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/net/NetworkEnums.h"
#include "game/services/SocialMediaManager.h"

namespace Network {
class PacketSomeLogin;
}
namespace Jobs {
struct AccountData;
}

class SocialBase : public engine::Behaviour {
public:
    SocialMediaManager::AuthenticateProgress myAuthProgress = SocialMediaManager::AuthenticateProgress::NotStarted;
    std::shared_ptr<Network::PacketSomeLogin> packetRequest;  // the last social log-in sent
    std::shared_ptr<Network::PacketSomeLogin> packetReply;    // its accepted reply
    int64_t waitingForPing = 0;  // ticks of the last ping answered for this network
    std::string idToken;  // the network's token for the game server; a secret: never logged
    bool authenticationCoroutineRunning = false;  // a log-in routine runs

    virtual SocialMediaManager::AuthenticateProgress authProgress() const { return myAuthProgress; }
    virtual bool initDone() const = 0;
    virtual bool loggedIn() const = 0;
    virtual void logOut() = 0;
    virtual enums::SoMeNetworks someNetwork() const = 0;
    virtual void setAuthProgress(SocialMediaManager::AuthenticateProgress progress) { myAuthProgress = progress; }
    // The game server's reply: 10 (still working) is ignored, 1 verifies the token, anything else
    // refuses it; a final reply ends the packet layer's in-flight request.
    virtual void handleSomeLogin(Network::PacketSomeLogin& reply);
    virtual void startAuthProcess(std::function<void()> callback) = 0;

    // The log-in button: nothing with networking off; logs out when logged in; otherwise, while the
    // client is logged in to the game server and no log-in runs, starts one.
    void authenticate(std::function<void()> callback = {});
    void callbackPingReceived(int64_t ticks) { waitingForPing = ticks; }

    // Reloads the game in place (with the account now selected); installed by the frame controller.
    static inline void (*reloadApplication)() = nullptr;

protected:
    // Forgets the packet layer's in-flight social log-in when it is this network's.
    void forgetInFlightLogin();
    // The linked account's id from a reply's token (ASCII decimal digits); false when it is none.
    static bool accountIdFromToken(const Network::PacketSomeLogin& reply, int64_t& id);
    // The switch's local half: the other account gets the proposed password (its row made when
    // missing) and becomes the device's selected account. Returns that account.
    static std::shared_ptr<Jobs::AccountData> storeSwitchedAccount(const Network::PacketSomeLogin& request,
                                                                   const Network::PacketSomeLogin& reply);
    // Whether the switched-to account is another than the one running.
    static bool isAnotherAccount(int64_t accountId);
    // The running account becomes this one.
    static void runAccount(std::shared_ptr<Jobs::AccountData> account);
    // Whether the game server links a Facebook or Google Play identity to the account.
    static bool facebookKnown();
    static bool googleKnown();
};
