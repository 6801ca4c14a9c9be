#pragma once
// Local stand-in of the social network. Configuration ("facebook"):
//   "init": true                 init completes
//   "session": {login}           a remembered log-in that init restores
//   "login", "publishLogin": {"result": "success" | "cancel" | "error", "error", "userId", "token",
//                             "expiresInSeconds", "permissions": [...]}
//   "graph": {path: {reply}}, "graphErrors": {path: "reason"}
//   "pictures": {userId: "file.png"}   a PNG inside the data folder (relative path)
//   "share", "invite": {"result": "success" | "cancel" | "error", "postId", "error"}

#include "engine/sdk/FacebookService.h"
#include "engine/sdk/StandIn.h"

namespace engine {

class FacebookStandIn : public FacebookService, public StandIn {
public:
    explicit FacebookStandIn(SdkCallLog& log) : StandIn("facebook", log) {}
    static std::string validate(const nlohmann::json& section);

    void init(std::function<void()> initComplete) override;
    bool isInitialized() const override { return initialized_; }
    void activateApp() override;
    void logInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const FacebookLoginResult&)> callback) override;
    void logInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     std::function<void(const FacebookLoginResult&)> callback) override;
    bool isLoggedIn() const override { return token_.has_value(); }
    std::optional<AccessToken> accessToken() const override { return token_; }
    void logOut() override;
    void graphRequest(const GraphRequest& request, std::function<void(const GraphReply&)> callback) override;
    void profilePicture(const std::string& userId, int width, int height,
                        std::function<void(const ProfilePictureReply&)> callback) override;
    void shareLink(const std::string& url, const std::string& title, const std::string& description,
                   std::function<void(const SocialShareReply&)> callback) override;
    void appInvite(const std::string& appLinkUrl, const std::string& previewImageUrl,
                   std::function<void(const SocialShareReply&)> callback) override;

private:
    void logIn(const char* name, const char* key, const std::vector<std::string>& permissions,
               std::function<void(const FacebookLoginResult&)> callback);
    void shareReply(const char* key, std::function<void(const SocialShareReply&)> callback);

    bool initialized_ = false;
    std::optional<AccessToken> token_;
};

}  // namespace engine
