#include "game/services/SocialMediaFacebook.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/progression/PlayerProgress.h"
#include "game/playerdata/UserData.h"

void SocialMediaFacebook::awake() { myAccount = std::make_shared<SocialMediaManager::SocialMediaAccount>(); }

bool SocialMediaFacebook::loggedIn() const { return myAccount && _loggedIn; }

void SocialMediaFacebook::logOut() {
    engine::FacebookService& service = engine::Sdk::facebook();
    if (!loggedIn()) {
        if (service.isLoggedIn()) service.logOut();
        return;
    }
    _loggedIn = false;
    userAgeMin = 0;
    userName.clear();
    userGender.clear();
    userID.clear();
    userEmail.clear();
    idToken.clear();
    setAuthProgress(SocialMediaManager::AuthenticateProgress::NotStarted);
    myAccount->loggedOut = true;
    if (UserData* ud = PlayerProgress::currentUserData()) ud->setIntFlag(UserData::IntValueFlag::FacebookLoggedOut, true);
    if (service.isLoggedIn()) service.logOut();
}

ENGINE_REGISTER(SocialMediaFacebook) {
    t.base<SocialBase>();
}
