#pragma once
// The Google Play Games log-in component.

#include <memory>
#include <string>

#include "game/services/SocialBase.h"

class SocialMediaGooglePlay : public SocialBase {
public:
    // kept across the in-place reload
    static inline bool _initOK = false;
    static inline bool _loggedIn = false;
    static inline bool _applicationReloaded = false;

    std::string myID;  // the signed-in player's id on the service
    std::shared_ptr<SocialMediaManager::SocialMediaAccount> myAccount;  // made when the component is created

    void awake() override;

    bool initDone() const override { return _initOK; }
    // myAccount exists and the log-in holds, or the identity is linked and not logged out.
    bool loggedIn() const override;
    // Signs the service out when it was started, forgets the log-in and its token, marks the
    // account logged out and sets the UserData flag GoogleLoggedOut.
    void logOut() override;
};
