#pragma once
// The social services manager, kept across scene changes: it holds the Facebook and the Google Play
// Games log-in components. Both are created inactive; the start-up activates them.

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SocialMediaFacebook;
class SocialMediaGooglePlay;

class SocialMediaManager : public engine::Behaviour {
public:
    // The state of one network's log-in.
    ENGINE_NESTED_ENUM(AuthenticateProgress, int32_t,
        NotStarted = 0,
        Initializing = 1,
        Connecting = 2,
        Authenticated = 3,
        AuthenticatedGotToken = 4,
        AuthenticatedTokenVerified = 5,
        Error = 6,
        ErrorWrongPass = 7,
        ErrorTimeout = 8,
        ErrorTimeoutToken = 9,
        ErrorTimeoutValidating = 10,
        ErrorValidateFail = 11,
        ErrorGetTokenFail = 12);

    // One network's identity of the player.
    struct SocialMediaAccount {
        std::string accountId;   // the network's own id of the player, as the game server returned it
        bool loggedOut = false;  // the player logged this network out
        int64_t databaseId = 0;  // the game account this identity is linked to; 0: not linked
    };

    // The most recently created one.
    static inline engine::Ref<SocialMediaManager> instance;

    engine::Ref<SocialMediaFacebook> facebook;  // authored
    engine::Ref<SocialMediaGooglePlay> gplay;   // authored

    void awake() override { instance = this; }
};
