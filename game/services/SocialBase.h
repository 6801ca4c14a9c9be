#pragma once
// The common base of one social network's log-in component (Facebook, Google Play Games).

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/services/SocialMediaManager.h"

class SocialBase : public engine::Behaviour {
public:
    SocialMediaManager::AuthenticateProgress myAuthProgress = SocialMediaManager::AuthenticateProgress::NotStarted;
    std::string idToken;  // the network's token for the game server; a secret: never logged
    bool authenticationCoroutineRunning = false;  // a sign-in is in progress

    virtual SocialMediaManager::AuthenticateProgress authProgress() const { return myAuthProgress; }
    virtual bool initDone() const = 0;
    virtual bool loggedIn() const = 0;
    virtual void logOut() = 0;
    virtual void setAuthProgress(SocialMediaManager::AuthenticateProgress progress) { myAuthProgress = progress; }

    // The log-in button: nothing with networking off; logs out when logged in. Signing in needs the
    // game server's log-in, which the online connection brings; without it there is nothing more to do.
    void authenticate(std::function<void()> callback = {});
};
