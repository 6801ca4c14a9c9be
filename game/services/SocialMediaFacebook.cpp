#include "game/services/SocialMediaFacebook.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/Sdk.h"
#include "game/progression/PlayerProgress.h"
#include "game/playerdata/UserData.h"
#include "game/net/NetworkPacketHandler.h"
#include "game/ui/framework/GUIPanels.h"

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

void SocialMediaFacebook::OnFbGetFriends() { startRoutine("FbGetFriends", FbGetFriends()); }

engine::Routine SocialMediaFacebook::FbGetFriends() {
    if (!loggedIn()) co_return;
    engine::Ref<SocialMediaFacebook> self(this);
    engine::GraphRequest request;
    request.path = "/me/friends?fields=id,first_name,last_name&limit=100";
    engine::Sdk::facebook().graphRequest(request, [self](const engine::GraphReply& reply) {
        if (SocialMediaFacebook* f = self.get()) f->FBFriendsCallback(reply);
    });
    co_return;
}

void SocialMediaFacebook::FBFriendsCallback(const engine::GraphReply& reply) {
    NetworkPacketHandler* handler = NetworkPacketHandler::_instance.get();
    if (!handler) return;
    const nlohmann::json& data = reply.data.is_object() ? reply.data : nlohmann::json();
    auto list = data.find("data");
    if (data.is_object() && list != data.end() && list->is_array()) {
        for (const auto& entry : *list) {
            if (!entry.is_object()) continue;
            auto text = [&entry](const char* key) {
                auto it = entry.find(key);
                return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
            };
            const std::string id = text("id");
            if (id.empty()) continue;
            const std::string name = text("first_name") + text("last_name");
            handler->listFacebookFriends.emplace_back(id, name, "");
            handler->dictSomeIdToFacebookFriend.insert_or_assign(id, handler->listFacebookFriends.back());
        }
    }
    GUIPanels::updateAllPanelsData("highscores");
}

ENGINE_REGISTER(SocialMediaFacebook) {
    t.base<SocialBase>();
}
