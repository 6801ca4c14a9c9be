#pragma once
// The Facebook log-in component.

#include <memory>
#include <string>

#include "engine/loop/Routine.h"
#include "engine/sdk/FacebookService.h"
#include "game/services/SocialBase.h"

class SocialMediaFacebook : public SocialBase {
public:
    // kept across the in-place reload
    static inline bool _initOK = false;
    static inline bool _loggedIn = false;
    static inline bool _applicationReloaded = false;

    std::string userID, userEmail, userName, userGender;
    int userAgeMin = 0;
    std::shared_ptr<SocialMediaManager::SocialMediaAccount> myAccount;  // made when the component is created

    void awake() override;

    bool initDone() const override { return _initOK; }
    // myAccount exists and the log-in holds.
    bool loggedIn() const override;
    // Forgets the log-in, marks the account logged out (UserData flag FacebookLoggedOut) and logs the
    // service out; when not logged in, only logs out a session the service still holds.
    void logOut() override;

    // Starts the friend-list fetch (FbGetFriends).
    void OnFbGetFriends();
    // Fetches the player's friends into the packet layer's friend list, then tells the open panels
    // "highscores".
    engine::Routine FbGetFriends();
    // The friend list's graph reply.
    void FBFriendsCallback(const engine::GraphReply& reply);
};
