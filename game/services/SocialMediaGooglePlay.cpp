#include "game/services/SocialMediaGooglePlay.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/progression/PlayerProgress.h"
#include "game/playerdata/UserData.h"

void SocialMediaGooglePlay::awake() { myAccount = std::make_shared<SocialMediaManager::SocialMediaAccount>(); }

bool SocialMediaGooglePlay::loggedIn() const {
    return myAccount && (_loggedIn || (myAccount->databaseId != 0 && !myAccount->loggedOut));
}

void SocialMediaGooglePlay::logOut() {
    if (_initOK) engine::Sdk::gameServices().signOut();
    setAuthProgress(SocialMediaManager::AuthenticateProgress::NotStarted);
    _loggedIn = false;
    idToken.clear();
    myID.clear();
    if (myAccount) myAccount->loggedOut = true;
    if (UserData* ud = PlayerProgress::currentUserData()) ud->setIntFlag(UserData::IntValueFlag::GoogleLoggedOut, true);
    // Dropping a pending social log-in of this network belongs to the online connection, which holds it.
}

ENGINE_REGISTER(SocialMediaGooglePlay) {
    t.base<SocialBase>();
}
